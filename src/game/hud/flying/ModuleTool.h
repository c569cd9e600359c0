#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Where items fly from and to, and with which icon.
// TODO(hud)
class ModuleTool {
 public:
  static std::string GetIcon(int id) { return {}; }
  static Vec3 GetFlyStartPos(int id) { return {}; }
  static Vec3 GetFlyTargetPos(int id) { return {}; }
  static void AfterFlyAnim(int id, bool onlyShowAdd, int addCnt) {}

  static void SetFlyStartPos(int id, Vec3 startPos) {}
};

}  // namespace Tessel
