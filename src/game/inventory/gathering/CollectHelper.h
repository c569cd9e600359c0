#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapItemNormalResource;
class MapItemBase;

// Gathers map resources and flies their drops.
// TODO(inventory)
class CollectHelper {
 public:
  static void Bomb(const OrderedMap<int, int>& targets, bool fly, bool isMapBomb, int bombUID,
                   const Ref<MapItemBase>& delBomb, int costID, int costNum) {}
  static void FlyDropItem(const Ref<MapItemNormalResource>& resource, bool log, bool showSoundAndEffect) {}
};

}  // namespace Tessel
