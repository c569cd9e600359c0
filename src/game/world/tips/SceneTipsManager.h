#pragma once

#include "game/Prelude.h"
#include "game/world/tips/SceneTipType.h"
namespace Tessel {

class ISceneTipBinder;
class SceneTipBase;
// The tips shown over map items.
// TODO(world)
class SceneTipsManager {
 public:
  static void Init() {}

  static void RefreshTip(SceneTipType tipType, const Ref<ISceneTipBinder>& binder) {}
  static void RemoveAllTips(const Ref<ISceneTipBinder>& binder) {}
  static void HideAllTipDataByType(SceneTipType tipType) {}
  static void TryHideAllTips() {}
  static void ClearAllTips() {}
  static void RefreshAllTip() {}
  static void SetPosDirty(bool rightNow) {}

  static Ref<SceneTipBase> FindSceneTip(SceneTipType tipType, int binderUid) { return nullptr; }
  static std::vector<Ref<SceneTipBase>> GetTipListByType(SceneTipType tipType) { return {}; }
};

}  // namespace Tessel
