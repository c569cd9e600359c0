/*
 * Takes a stage from its first entry to its running state, as a state machine whose state lives in
 * the stage object itself. An asynchronous switch moves on by frame updates: prepare, load
 * resources, load the scene, enter. The other two loading types enter within the call to
 * OnEnterStage. All three end in EnterLoadedScene, after which frame and late updates pass through
 * to the stage.
 */
#include "game/boot/stages/StageHelper.h"

#include "game/boot/stages/BaseStage.h"
#include "game/framework/log/LogSystem.h"

namespace Tessel {
namespace {

constexpr float kSceneLoadStart = BaseStage::PREPARE_PROGRESS + BaseStage::RESOURCE_PROGRESS;

}  // namespace

void StageHelper::OnEnterStage(IStageFactory* factory) {
  // The object is created once and reused at later entries. A null factory or an unknown id leaves
  // none, and the entry ends here.
  if (!_stageInstance && factory) _stageInstance = factory->CreateStage(_stageId);
  if (!_stageInstance) return;

  _stageInstance->SetStageName(_sceneName);
  switch (_loadingType) {
    case StageLoadingType::STAGE_LOADED: return EnterLoadedScene();
    case StageLoadingType::STAGE_SYNC_LOAD: return DoSyncSwitchScene();
    case StageLoadingType::STAGE_ASYNC_LOAD: return DoAsyncSwitchGC();
  }
}

void StageHelper::DoSyncSwitchScene() {
  _stageInstance->SetState(StageState::STATE_SCENE_LOADING);
  engine::Scene::Load(_sceneName);
  EnterLoadedScene();
}

// Assets go with their last reference, so the step only leaves a frame for the previous stage's nodes to go.
void StageHelper::DoAsyncSwitchGC() {
  // BeginStep raises the tag at once, so each asynchronous switch starts with tag 1.
  _loadingTag = 0;
  BeginStep(StageState::STATE_PREPARE, 0, "Release Unused Assets");
}

void StageHelper::BeginStep(StageState state, float progress, std::string tip) {
  _stageInstance->SetState(state);
  _loadingProgress = progress;
  _loadingTip = std::move(tip);
  ++_loadingTag;
}

void StageHelper::SetProgress(float progress) {
  // A practically unchanged value leaves the tag alone, so the tag signals only real movement.
  if (Approximately(progress, _loadingProgress)) return;

  _loadingProgress = progress;
  ++_loadingTag;
}

void StageHelper::DoFrameUpdate(int64_t time, int delta) {
  if (!_stageInstance) return;

  switch (_stageInstance->State()) {
    case StageState::STATE_PREPARE:
      // The step must begin before PrepareResource, which may set STATE_RESOURCE_LOADED at once,
      // as BaseStage does. In the other order that state would be overwritten and the switch would
      // wait forever.
      BeginStep(StageState::STATE_RESOURCE_LOADING, BaseStage::PREPARE_PROGRESS, "Begin loading resource");
      return _stageInstance->PrepareResource();
    case StageState::STATE_RESOURCE_LOADING: return SetProgress(_stageInstance->LoadingProgress());
    case StageState::STATE_RESOURCE_LOADED:
      BeginStep(StageState::STATE_SCENE_LOADING, kSceneLoadStart, "Scene loaded");
      _asyncOperation = engine::Scene::LoadLater(_sceneName);
      return;
    case StageState::STATE_SCENE_LOADING: return WatchSceneLoad();
    case StageState::STATE_SCENE_LOADED: return;
    case StageState::STATE_DONE: return _stageInstance->DoFrameUpdate(time, delta);
  }
}

void StageHelper::WatchSceneLoad() {
  if (!_asyncOperation) return;
  if (!_asyncOperation->isDone) {
    // Maps the scene's own progress onto the last share of the bar: half loaded gives 0.7 + 0.3 *
    // 0.5 = 0.85.
    return SetProgress(kSceneLoadStart + BaseStage::LOADING_PROGRESS * _asyncOperation->progress);
  }
  _asyncOperation = nullptr;
  SetProgress(1);
  EnterLoadedScene();
}

void StageHelper::EnterLoadedScene() {
  _stageInstance->SetState(StageState::STATE_SCENE_LOADED);
  try {
    _stageInstance->DoEnterStage();
  } catch (const std::exception& error) {
    // A failing hook skips the hooks after it, but the stage still reaches STATE_DONE and receives
    // updates.
    LogSystem::LogError(std::string("DoEnterState error:\r\n") + error.what() + "\r\n");
  }
  _stageInstance->SetState(StageState::STATE_DONE);
}

void StageHelper::DoLateUpdate() const {
  if (_stageInstance && _stageInstance->State() == StageState::STATE_DONE) _stageInstance->DoLateUpdate();
}

void StageHelper::OnLeaveStage() const {
  if (_stageInstance) _stageInstance->DoLeaveStage();
}

void StageHelper::OnApplicationEvent(std::string_view appevent) const {
  if (_stageInstance) _stageInstance->OnApplicationEvent(appevent);
}

// Releases the stage object; a later entry would create a new one.
void StageHelper::Dispose() {
  if (_stageInstance) _stageInstance->Dispose();
  _stageInstance = nullptr;
}

}  // namespace Tessel
