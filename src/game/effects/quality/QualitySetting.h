#pragma once

namespace Tessel {

// How much detail this device is given.
// TODO(effects)
class QualitySetting {
 public:
  static void Init(int lv) {}
};

}  // namespace Tessel
