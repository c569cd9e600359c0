#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapItemBase;

class PlayerActionHelper {
 public:
  // A walkable cell to work on the item from, by preference on the player's side of it. Without one, `targetrow` and
  // `targetcol` are left alone.
  static bool findBestStandPt(int playerRow, int playerCol, const MapItemBase& item, int& targetrow, int& targetcol);
};

}  // namespace Tessel
