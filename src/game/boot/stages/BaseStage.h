#pragma once

#include "game/boot/stages/IGameStage.h"

namespace Tessel {

class IShareableData;

// The base of every stage. A stage overrides the hooks it needs and announces itself with a `StageRegistration`.
class BaseStage : public IGameStage {
 public:
  // The shares of an asynchronous switch.
  static constexpr float PREPARE_PROGRESS = 0.1f;
  static constexpr float RESOURCE_PROGRESS = 0.6f;
  static constexpr float LOADING_PROGRESS = 0.3f;

  explicit BaseStage(int stageId) : _stageId(stageId) {}

  int StageId() const final { return _stageId; }
  const std::string& StageName() const final { return _stageName; }
  void SetStageName(std::string name) final { _stageName = std::move(name); }
  StageState State() const final { return _state; }
  void SetState(StageState state) final { _state = state; }
  float LoadingProgress() const final { return _loadingProgress; }
  void SetLoadingProgress(float progress) final { _loadingProgress = progress; }

  void PrepareResource() override;
  void DoEnterStage() final;
  void DoLeaveStage() final { OnLeaveStage(); }
  void Dispose() final { OnDispose(); }

  void OnApplicationEvent(std::string_view /*appevent*/) override {}
  void DoFrameUpdate(int64_t time, int delta) override { OnFrameUpdate(time, delta); }
  void DoLateUpdate() override {}

 protected:
  // These three run in this order once the stage's scene is there.
  virtual void OnEnterStage() {}
  virtual void OnInitLayout() {}
  virtual void OnStageReady() {}

  virtual void OnFrameUpdate(int64_t /*time*/, int /*delta*/) {}
  virtual void OnLeaveStage() {}
  virtual void OnDispose() {}

  static int PostCommand(int commandId, int64_t param, IShareableData* data);

 private:
  std::string _stageName;
  int _stageId;
  StageState _state = StageState::STATE_PREPARE;
  float _loadingProgress = 0;
};

}  // namespace Tessel
