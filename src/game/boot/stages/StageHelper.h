#pragma once

#include "engine/scene/Scene.h"
#include "game/boot/stages/IGameStage.h"

namespace Tessel {

enum class StageLoadingType { STAGE_LOADED, STAGE_SYNC_LOAD, STAGE_ASYNC_LOAD };

// One registered stage: it makes the stage's object and brings in its scene.
class StageHelper : public Object {
 public:
  StageHelper(int stageId, std::string sceneName, StageLoadingType loadingType)
      : _stageId(stageId), _loadingType(loadingType), _sceneName(std::move(sceneName)) {}

  int StageId() const { return _stageId; }
  StageLoadingType SceneLoadingType() const { return _loadingType; }
  const std::string& SceneName() const { return _sceneName; }
  // Empty until its first entry.
  const Ref<IGameStage>& Stage() const { return _stageInstance; }

  // Of the current switch. The tag changes whenever the progress or the step does.
  float LoadingProgress() const { return _loadingProgress; }
  const std::string& LoadingTip() const { return _loadingTip; }
  int LoadingTag() const { return _loadingTag; }

  void OnEnterStage(IStageFactory* factory);
  void OnLeaveStage() const;
  void OnApplicationEvent(std::string_view appevent) const;
  void DoFrameUpdate(int64_t time, int delta);
  void DoLateUpdate() const;
  void Dispose();

 private:
  void DoSyncSwitchScene();
  void DoAsyncSwitchGC();
  void BeginStep(StageState state, float progress, std::string tip);
  void SetProgress(float progress);
  void WatchSceneLoad();
  void EnterLoadedScene();

  int _stageId;
  StageLoadingType _loadingType;
  std::string _sceneName;
  Ref<IGameStage> _stageInstance;
  Ref<SceneLoad> _asyncOperation;
  float _loadingProgress = 0;
  std::string _loadingTip;
  int _loadingTag = 0;
};

}  // namespace Tessel
