#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapItemResource;

// Finds where a character stands to work.
// TODO(behaviour)
class PlayerActionHelper {
 public:
  static bool findBestStandPt(int row, int col, const MapItemResource& resource, int& standRow, int& standCol) {
    return false;
  }
};

}  // namespace Tessel
