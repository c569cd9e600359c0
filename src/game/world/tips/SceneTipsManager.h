#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {

class ISceneTipBinder;
class SceneTipBase;

// Holds the tips over the map's items, at most one of each kind for an item, and keeps them in place as the camera
// moves. A tip that is given up stays listed, invalid, until the next frame.
class SceneTipsManager {
 public:
  static void Init();
  static void DoFrameUpdate(int64_t time, int delta);

  // Shows or hides the binder's tip as the binder wants, and makes it when it is first wanted.
  static Ref<SceneTipBase> RefreshTip(SceneTipType tipType, const Ref<ISceneTipBinder>& binder);
  static void RefreshTipPos(SceneTipType tipType, const Ref<ISceneTipBinder>& binder);
  static void RefreshAllTip();
  // Forgets the clicked building first, which closes the detail tips.
  static void ClearAndRefreshAllTip();

  static Ref<SceneTipBase> FindSceneTip(SceneTipType tipType, int binderUid);
  static bool FindSceneTipVisible(int binderUid, const std::vector<SceneTipType>& tipTypes);
  // In the order of their making.
  static std::vector<Ref<SceneTipBase>> GetTipListByType(SceneTipType tipType);

  // Has the items deselect themselves, all but the one with the id `expID`.
  static void HideAllTipDataByType(SceneTipType tipType, int expID = 0);
  static void TryHideAllTips();

  static void DelSceneTip(SceneTipType tipType, const Ref<ISceneTipBinder>& binder);
  static void RemoveAllTips(const Ref<ISceneTipBinder>& binder);
  static void ClearAllTips();

  static void SetPosDirty(bool rightNow);
  static void SetDataDirty();
};

}  // namespace Tessel
