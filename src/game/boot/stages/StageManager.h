#pragma once

#include "engine/scene/Component.h"
#include "game/boot/stages/StageHelper.h"
#include "game/framework/core/ISubSystem.h"

namespace Tessel {

// Switches between the stages, ticks the current one and tells it of pauses and changes of focus.
class StageManager : public Component, public ISubSystem {
 public:
  int LoadingSceneLevel() const { return _loadingSceneLevel; }
  void SetLoadingSceneLevel(int level) { _loadingSceneLevel = level; }
  void SetStageFactory(Ref<IStageFactory> factory) { _stageFactory = std::move(factory); }

  // During a stage's frame these take effect when it ends.
  void RegisterStage(int stageId, const std::string& stageName, StageLoadingType stageLoadType);
  void UnregisterStage(int stageId);

  // Leaves the current stage, even if it is the same, and enters that one. An unknown id is ignored.
  void EnterStage(int stageId);
  Ref<IGameStage> CurrentStage() const { return _currentStage ? _currentStage->Stage() : nullptr; }

  float LoadingProgress() const { return _currentStage ? _currentStage->LoadingProgress() : 0; }
  std::string LoadingTip() const { return _currentStage ? _currentStage->LoadingTip() : std::string(); }
  int LoadingTag() const { return _currentStage ? _currentStage->LoadingTag() : 0; }

  void InitData() override {}
  void DisposeData() override { ClearStages(); }
  void DoFrameUpdate(int64_t time, int delta) override;

  // Before the last transactions go out, so that the stage can still queue some.
  void NotifyQuit();

 private:
  void OnLateUpdate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  Ref<StageHelper> FindStage(int stageId) const;
  // The first of that id in registration order, or -1.
  int IndexOfStage(int stageId) const;
  void ClearStages();

  Ref<IStageFactory> _stageFactory;
  int _loadingSceneLevel = 1;
  Ref<StageHelper> _currentStage;
  std::vector<Ref<StageHelper>> _stasgeList;
  bool _isUpdating = false;
  std::vector<Ref<StageHelper>> _adding;
  std::vector<int> _deling;
};

}  // namespace Tessel
