#pragma once

#include "engine/base/Task.h"
#include "game/boot/screens/LoadingInfo.h"
#include "game/framework/core/BaseGameModule.h"
#include "game/hud/MainUIStatePara.h"
#include "game/hud/UIBlackboard.h"

namespace Tessel {

// Where panels, the HUD and the rest of the game leave state for one another: the fields of `UIBlackboard`, the stack
// of HUD states and the loading bar.
class UIDataModule : public BaseGameModule, public UIBlackboard {
 public:
  UIDataModule();
  void InitData() override;

  // A panel pushes a state when it shows and removes it when it hides. The HUD follows the newest.
  void AddMainUIState(MainUIState mainUIState, UIPanel uiID, bool showAnim, bool clickCloseUI);
  void AddMainUIState(const Ref<MainUIStatePara>& para);
  void RemoveMainUIState(UIPanel uiID);
  void ClearAllMainUIState();
  Ref<MainUIStatePara> CurMainUIStatePara() const;

  // Makes the HUD and the map ignore presses for that many milliseconds, at most 1000.
  void LockMainUI(int time);
  int LockMainUITime = 0;
  bool IsLockMainUI = false;

  // The loading bar. The shown progress follows the sum of the steps by at most `LoadStepPerFrame` a frame.
  void InsertState(Ref<LoadingInfo> step) { _loadingStates.push_back(std::move(step)); }
  void ClearState() { _loadingStates.clear(); }
  Ref<LoadingInfo> GetState(LoadingState type) const;
  float GetMaxRate() const;
  void UpdateState(LoadingState type, float value);
  // Gives a step a new share of the bar, cut down to what the others leave.
  void ResetLoadingInfo(LoadingState type, float maxRate, bool clearProgress);
  void UpdateLoadProgress();
  // Over once the bar is full.
  Wait LoadingWait() const;
  float LoadMaxPer = 1;
  float LoadStepPerFrame = 0.01f;
  float LoadProgress = 0;

  // Both setters broadcast, even when nothing changes.
  bool IsEditState() const { return _isEditState; }
  void SetIsEditState(bool isEditState);
  bool IsCropActive() const { return _isCropActive; }
  void SetIsCropActive(bool isCropActive);

  bool IsPlayingStory() const;
  // The row of the building that is being placed; empty for one out of the gift box.
  Ref<MapBuilding> CurDragBuildData() const;
  // Whether the node was under the last press.
  bool CheckRaycastObj(const Handle<Node>& obj) const;

 private:
  // Oldest first. The first shows everything and is never removed.
  std::vector<Ref<MainUIStatePara>> _mainUIStateList;
  std::vector<Ref<LoadingInfo>> _loadingStates;
  bool _isEditState = false;
  bool _isCropActive = false;
};

}  // namespace Tessel
