#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Queries on the MapResource sheet.
// TODO(inventory)
class MapResourceEx {
 public:
  static void InitDropSource() {}
  static void InitMutiStepClear() {}
  static std::vector<int> GetItemDropSource(int itemID) { return {}; }
};

}  // namespace Tessel
