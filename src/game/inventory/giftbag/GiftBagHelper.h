#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapItemBase;

// Takes rewards out of the gift box.
class GiftBagHelper {
 public:
  // `addBuilding` is what a map object has been placed as.
  static void GetGift(int index, const Ref<MapItemBase>& addBuilding);
};

}  // namespace Tessel
