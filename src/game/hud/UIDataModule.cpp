/*
 * Keeps a stack of HUD states, whose last entry is the current one, and a list of loading steps
 * that feed one progress bar. Setters and stack changes store first and broadcast afterwards, so a
 * listener that reads the module back finds the new value. InitData has to run before panels add
 * states, because removal and clearing treat the first entry as a permanent base. For the bar,
 * UpdateState feeds the steps, UpdateLoadProgress moves the shown value towards their sum, and
 * LoadingWait ends once that value reaches 1.
 */
#include "game/hud/UIDataModule.h"

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MapHelper.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/orders/market/MarketInfo.h"

namespace Tessel {
namespace {

const ModuleRegistration<UIDataModule> kRegistration(GameModule::UIData);

}  // namespace

UIDataModule::UIDataModule() {
  _moduleId = GameModule::UIData;
  _needFrameUpdate = true;
  _active = true;
}

void UIDataModule::InitData() {
  _mainUIStateList.push_back(MainUIStatePara::Get());
}

void UIDataModule::AddMainUIState(MainUIState mainUIState, UIPanel uiID, bool showAnim, bool clickCloseUI) {
  AddMainUIState(MainUIStatePara::Get(mainUIState, uiID, showAnim, clickCloseUI));
}

// A null is dropped without a message. An entry that is already on the stack is refused, because
// RemoveMainUIState takes out one entry a call and a doubled one would stay behind.
void UIDataModule::AddMainUIState(const Ref<MainUIStatePara>& para) {
  if (!para) return;
  if (Contains(_mainUIStateList, para)) {
    Debug::LogError("添加主界面状态的时候，列表中已经存在了！！！");
    return;
  }
  _mainUIStateList.push_back(para);
  BroadcastData(GameEvents::EVENT_ADD_MAIN_UI_STATE);
}

// Searches from the newest entry down, so of two states with the same panel id the later one goes.
// The loop stops before index 0, which keeps the base state even if its id matches.
void UIDataModule::RemoveMainUIState(UIPanel uiID) {
  for (int i = Count(_mainUIStateList) - 1; i > 0; --i) {
    if (_mainUIStateList[i]->uiUID != uiID) continue;

    // Recycled before the erase, after which index `i` would name the next entry or none.
    MainUIStatePara::Recyle(_mainUIStateList[i]);
    _mainUIStateList.erase(_mainUIStateList.begin() + i);
    BroadcastData(GameEvents::EVENT_REMOVE_MAIN_UI_STATE, static_cast<uint32_t>(uiID));
    return;
  }
  Debug::LogError("删除主界面状态的时候，没有找到要删除的ID==" + ToText(uiID));
}

void UIDataModule::ClearAllMainUIState() {
  while (Count(_mainUIStateList) > 1) {
    MainUIStatePara::Recyle(_mainUIStateList.back());
    _mainUIStateList.pop_back();
  }
  BroadcastData(GameEvents::EVENT_CLEAR_ALL_MAIN_UI_STATE);
}

Ref<MainUIStatePara> UIDataModule::CurMainUIStatePara() const {
  return _mainUIStateList.empty() ? nullptr : _mainUIStateList.back();
}

void UIDataModule::LockMainUI(int time) {
  LockMainUITime = time;
  BroadcastData(GameEvents::EVENT_SHOW_MAIN_UI_LOCK);
}

// Gives the first match or null, whereas UpdateState writes to each step of the type.
Ref<LoadingInfo> UIDataModule::GetState(LoadingState type) const {
  for (const Ref<LoadingInfo>& step : _loadingStates) {
    if (step->State() == type) return step;
  }
  return nullptr;
}

float UIDataModule::GetMaxRate() const {
  float total = 0;
  for (const Ref<LoadingInfo>& step : _loadingStates) total += step->MaxRate();
  return total;
}

void UIDataModule::UpdateState(LoadingState type, float value) {
  for (const Ref<LoadingInfo>& step : _loadingStates) {
    if (step->State() == type) step->SetProgress(value);
  }
}

void UIDataModule::ResetLoadingInfo(LoadingState type, float maxRate, bool clearProgress) {
  const Ref<LoadingInfo> step = GetState(type);
  if (!step) return;

  // If the other steps hold 0.7, a request for 0.5 is cut to 0.3, while one for 0.2 is kept.
  const float others = GetMaxRate() - step->MaxRate();
  if (others + maxRate > 1) {
    Debug::Log(Format("max over flow source={0}| new = {1}", maxRate, 1 - others));
    maxRate = 1 - others;
  }
  step->ResetMaxRate(maxRate);
  if (clearProgress) step->SetProgress(0);
}

// With a step of 0.01, a sum that jumps from 0 to 1 takes about 100 calls to show. A sum that
// drops below the shown value pulls it down at once.
void UIDataModule::UpdateLoadProgress() {
  float sum = 0;
  for (const Ref<LoadingInfo>& step : _loadingStates) sum += step->Progress();
  LoadProgress = std::min(LoadProgress + LoadStepPerFrame, sum);
}

Wait UIDataModule::LoadingWait() const {
  return WaitUntil([this] { return LoadProgress >= 1; });
}

void UIDataModule::SetIsEditState(bool isEditState) {
  _isEditState = isEditState;
  BroadcastData(GameEvents::EVENT_EDIT_STATE_CHANGE);
}

void UIDataModule::SetIsCropActive(bool isCropActive) {
  _isCropActive = isCropActive;
  BroadcastData(GameEvents::EVENT_CROP_ACTIVE_CHANGE);
}

bool UIDataModule::IsPlayingStory() const {
  return MapHelper::GetStoryIsPlaying();
}

Ref<MapBuilding> UIDataModule::CurDragBuildData() const {
  switch (CurBuildPlaceSource) {
    case BuildPlaceSource::MarketDrag: return CurDragMarketInfo ? CurDragMarketInfo->BuildingData() : nullptr;
    case BuildPlaceSource::BombDrag: return DragBomb;
    case BuildPlaceSource::BuildingPress: return CurDragBuildingInfo ? CurDragBuildingInfo->MapBuildingData() : nullptr;
    default: return nullptr;
  }
}

// An empty handle gives false without a search, so it can't match an emptied entry of the list.
bool UIDataModule::CheckRaycastObj(const Handle<Node>& obj) const {
  return obj && Contains(RaycastResultList, obj);
}

}  // namespace Tessel
