#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapItemBase;

// Claims the gifts of the gift box.
// TODO(inventory)
class GiftBagHelper {
 public:
  static void GetGift(int index, const Ref<MapItemBase>& addBuilding) {}
};

}  // namespace Tessel
