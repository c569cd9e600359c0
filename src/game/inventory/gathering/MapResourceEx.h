#pragma once

namespace Tessel {

// Queries on the MapResource sheet.
// TODO(inventory)
class MapResourceEx {
 public:
  static void InitDropSource() {}
  static void InitMutiStepClear() {}
};

}  // namespace Tessel
