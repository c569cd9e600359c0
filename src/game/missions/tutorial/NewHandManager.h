#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The tutorial.
// TODO(missions)
class NewHandManager {
 public:
  static void Init() {}
  static void InitStaticData() {}
  static void AfterServerDataLoad() {}
  static int PhyNotEnoughGuideCnt() { return 0; }
};

}  // namespace Tessel
