#pragma once

#include "engine/base/Task.h"
#include "game/boot/screens/LoadingInfo.h"
#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class MSpriteInfo;
class MapItemFunc;
class MapBuilding;
class BuffInfo;
class SuperItem;
class BaseMissionInfo;
class MessageBoxInfo;

// What panels and the rest of the game hand to each other.
// TODO(hud)
class UIDataModule : public BaseGameModule {
 public:
  UIDataModule() { _moduleId = GameModule::UIData; }

  void ClearAllMainUIState() {}

  // The loading bar: its steps, and the shown progress, which follows their sum by at most a step a frame.
  void InsertState(Ref<LoadingInfo> step) { LoadingSteps.push_back(std::move(step)); }
  void ClearState() { LoadingSteps.clear(); }
  void UpdateState(LoadingState state, float value) {
    for (const Ref<LoadingInfo>& step : LoadingSteps) {
      if (step->State() == state) step->SetProgress(value);
    }
  }
  void UpdateLoadProgress() {
    float sum = 0;
    for (const Ref<LoadingInfo>& step : LoadingSteps) sum += step->Progress();
    LoadProgress = std::min(LoadProgress + LoadStepPerFrame, sum);
  }
  std::vector<Ref<LoadingInfo>> LoadingSteps;
  float LoadProgress = 0;
  float LoadStepPerFrame = 0.01f;
  bool IsFirstLoading = true;
  bool EnterGamePanelReady = false;
  bool EnterGamePanelClose = false;

  // The last item change, for the listeners of EVENT_UPDATE_ITEM_WITH_USEITEM.
  int UpdateItemID = 0;
  int UpdateItemCnt = 0;
  std::string UpdateItemSource;
  bool IsGainItem = false;

  Ref<MessageBoxInfo> CurMessageBoxInfo;

  std::string CommonTipTitleStr;
  std::string CommonTipDescStr;
  Vec3 CommonTipPos;
  bool CommonTipShowLock = false;
  std::string CommonTipLockStr;
  int CommonTipShowTime = 0;

  uint8_t CurResourceShopType = 0;
  bool HasPhyGuide = false;

  Ref<BaseMissionInfo> FocusMission;
  Ref<BaseMissionInfo> CurMissionInfo;
  bool ForceResetDefaultMission = false;

  // A story waits for a click on this sprite.
  bool WaitForClick = false;
  int WaitForClickSpriteId = 0;

  std::vector<std::string> GMLog;

  // The object whose tap opened the common tip, and whether it was under the last touch.
  Handle<Node> OpenCommonTipsObj;
  bool CheckRaycastObj(const Handle<Node>& obj) const { return false; }

  // What the popup tasks hand to their panels.
  void LockMainUI(int time) {}
  std::vector<Ref<SuperItem>> BaseRewards;
  std::vector<Ref<SuperItem>> SpecialRewards;
  std::vector<Ref<SuperItem>> MissionRewards;
  std::string RewardFrom;
  bool RewardFlyUseStartPos = false;
  Vec3 RewardFlyStartPos;
  Ref<BuffInfo> ClickBuffInfo;
  bool FirstGetBUFF = true;
  int FunctionOpenID = 0;
  bool IsPassportOpen = false;
  int CurShowItemChangeActivityID = 0;

  // For the net hint box; ShowNetHint fills them.
  int NetHintContentID = 0;
  Action NetHintOkCallback;
  Action NetHintCancelCallback;
  int64_t hintErrorCode = 0;
  std::string hintErrorStr;
  std::string hintOkStr;
  std::string hintCancelStr;
  bool NetHintShowIcon = true;
  // The login stage waits for the new account.
  bool IsChangingAccount = false;

  void ResetLoadingInfo(LoadingState state, float share, bool clearProgress) {
    for (const Ref<LoadingInfo>& step : LoadingSteps) {
      if (step->State() != state) continue;
      step->ResetMaxRate(share);
      if (clearProgress) step->SetProgress(0);
    }
  }
  Wait LoadingWait() {
    return WaitUntil([this] { return LoadProgress >= 1; });
  }
  bool IsFirstEnterMap = true;
  bool DarkPanelReady = false;
  std::vector<Handle<Node>> RaycastResultList;
  int UnlockMapPoint = 0;
  Vec3 BagPos;
  Ref<MapBuilding> DragBomb;
  Ref<MapItemFunc> CurClickBuildingInfo;
  int StoryNewItemId = 0;
  Ref<MSpriteInfo> StoryDeleteInfo;
  Ref<MSpriteInfo> StoryLoadObject;
  Ref<MSpriteInfo> GameCreateInfo;
  std::vector<Ref<MSpriteInfo>> BaoJiangList;
};

}  // namespace Tessel
