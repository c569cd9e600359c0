#pragma once

#include "engine/scene/Component.h"
#include "game/boot/stages/IGameStage.h"
#include "game/framework/core/ISubSystem.h"

namespace Tessel {

enum class StageLoadingType { STAGE_LOADED = 0, STAGE_SYNC_LOAD = 1, STAGE_ASYNC_LOAD = 2 };

// Switches between the stages and ticks the current one.
// TODO(boot)
class StageManager : public Component, public ISubSystem {
 public:
  void SetLoadingSceneLevel(int level) {}
  void SetStageFactory(Ref<IStageFactory> factory) {}
  void RegisterStage(int stageId, const std::string& stageName, StageLoadingType stageLoadType) {}
  void EnterStage(int stageId) {}

  void InitData() override {}
  void DisposeData() override {}
  void DoFrameUpdate(int time, int delta) override {}
};

}  // namespace Tessel
