#pragma once

#include "game/Prelude.h"

namespace Tessel {

struct StageConst {
  static constexpr int STAGE_UPDATE = 0;
  static constexpr int STAGE_LOGIN = 1;
  static constexpr int STAGE_WORLD = 2;
  static constexpr int STAGE_ARENA = 3;
};

enum class StageState {
  STATE_PREPARE,
  STATE_RESOURCE_LOADING,
  STATE_RESOURCE_LOADED,
  STATE_SCENE_LOADING,
  STATE_SCENE_LOADED,
  STATE_DONE,
};

// One phase of the application, with a scene of its own. It is made at its first entry and kept for the whole run.
class IGameStage : public Object {
 public:
  virtual int StageId() const = 0;
  virtual const std::string& StageName() const = 0;
  virtual void SetStageName(std::string name) = 0;
  virtual StageState State() const = 0;
  virtual void SetState(StageState state) = 0;
  virtual float LoadingProgress() const = 0;
  virtual void SetLoadingProgress(float progress) = 0;

  // Before an asynchronous scene load. Ends, now or later, by setting STATE_RESOURCE_LOADED.
  virtual void PrepareResource() = 0;
  virtual void DoEnterStage() = 0;
  virtual void DoLeaveStage() = 0;
  virtual void Dispose() = 0;

  // One of TesselConst's application events.
  virtual void OnApplicationEvent(std::string_view appevent) = 0;
  virtual void DoFrameUpdate(int64_t time, int delta) = 0;
  virtual void DoLateUpdate() = 0;
};

class IStageFactory : public Object {
 public:
  // Null for an id without a stage.
  virtual Ref<IGameStage> CreateStage(int stageId) = 0;
};

}  // namespace Tessel
