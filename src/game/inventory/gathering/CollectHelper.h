#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapItemBoxResource;
class MapItemNormalResource;
class MapItemBase;

// Gathers map resources and flies their drops.
// TODO(inventory)
class CollectHelper {
 public:
  static void Bomb(const OrderedMap<int, int>& targets, bool fly, bool isMapBomb, int bombUID,
                   const Ref<MapItemBase>& delBomb, int costID, int costNum) {}
  static void FlyDropItem(const Ref<MapItemNormalResource>& resource, bool log, bool showSoundAndEffect) {}

  static bool PrepareCollect(const Ref<MapItemNormalResource>& resource) { return false; }
  static void GetBoxReward(const Ref<MapItemBoxResource>& box) {}
};

}  // namespace Tessel
