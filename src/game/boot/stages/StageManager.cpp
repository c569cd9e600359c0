/*
 * Keeps the registered stages and passes frames, pauses, focus changes and the quit notice to the
 * current one. Switching leaves the old stage before entering the new. While a frame update runs,
 * registrations and removals are queued and applied after it, so the stage list does not change
 * under a running stage.
 */
#include "game/boot/stages/StageManager.h"

#include "engine/base/Log.h"
#include "game/framework/core/TesselConst.h"
#include "game/framework/core/VirtualTime.h"

namespace Tessel {

void StageManager::RegisterStage(int stageId, const std::string& stageName, StageLoadingType stageLoadType) {
  (_isUpdating ? _adding : _stasgeList).push_back(MakeRef<StageHelper>(stageId, stageName, stageLoadType));
}

void StageManager::UnregisterStage(int stageId) {
  if (_isUpdating) return _deling.push_back(stageId);

  // The local reference keeps the helper alive through its disposal and removal.
  if (const Ref<StageHelper> stage = FindStage(stageId)) {
    stage->Dispose();
    RemoveFirst(_stasgeList, stage);
  }
}

Ref<StageHelper> StageManager::FindStage(int stageId) const {
  const int index = IndexOfStage(stageId);
  return index < 0 ? nullptr : _stasgeList[index];
}

// With duplicate ids the first registered stage wins.
int StageManager::IndexOfStage(int stageId) const {
  for (int index = 0; index < Count(_stasgeList); ++index) {
    if (_stasgeList[index]->StageId() == stageId) return index;
  }
  return -1;
}

void StageManager::EnterStage(int stageId) {
  const Ref<StageHelper> stage = FindStage(stageId);
  // An unknown id leaves the current stage running.
  if (!stage) return;

  // Entering the current stage again also leaves it first.
  if (_currentStage) _currentStage->OnLeaveStage();
  _currentStage = stage;
  stage->OnEnterStage(_stageFactory.Get());
}

void StageManager::DoFrameUpdate(int64_t time, int delta) {
  _isUpdating = true;
  if (_currentStage) Guarded(_currentStage->SceneName(), [&] { _currentStage->DoFrameUpdate(time, delta); });
  _isUpdating = false;

  // The flag must be cleared by now, or UnregisterStage would queue the ids again. Additions go
  // first, so a stage both registered and unregistered during one update ends up removed.
  for (const Ref<StageHelper>& stage : std::exchange(_adding, {})) _stasgeList.push_back(stage);
  for (const int stageId : std::exchange(_deling, {})) UnregisterStage(stageId);
}

void StageManager::OnLateUpdate() {
  if (_currentStage) _currentStage->DoLateUpdate();
}

void StageManager::OnPause(bool paused) {
  if (paused) {
    VirtualTime::Pause();
  } else {
    VirtualTime::Resume();
  }
  // Virtual time has already been paused or resumed, even when there is no stage to tell.
  if (!_currentStage) return;
  _currentStage->OnApplicationEvent(paused ? TesselConst::APP_PAUSE_EVENT : TesselConst::APP_RESUME_EVENT);
}

void StageManager::NotifyQuit() {
  if (_currentStage) _currentStage->OnApplicationEvent(TesselConst::APP_QUIT_EVENT);
}

void StageManager::OnFocus(bool focused) {
  if (!_currentStage) return;
  _currentStage->OnApplicationEvent(focused ? TesselConst::APP_FOCUS_EVENT : TesselConst::APP_UNFOCUS_EVENT);
}

void StageManager::ClearStages() {
  // The list is emptied before the first disposal, so a stage being disposed finds no stages
  // registered.
  for (const Ref<StageHelper>& stage : std::exchange(_stasgeList, {})) stage->Dispose();
}

}  // namespace Tessel
