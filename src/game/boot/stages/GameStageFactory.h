#pragma once

#include "game/boot/stages/IGameStage.h"
#include "game/framework/core/Registry.h"

namespace Tessel {

using StageRegistry = Registry<int, IGameStage>;

// Names the class of a stage, whose constructor takes no arguments. In the stage's source file:
//
//   const StageRegistration<WorldStage> kRegistration(StageConst::STAGE_WORLD);
template <class T>
using StageRegistration = StageRegistry::Entry<T>;

class GameStageFactory : public IStageFactory {
 public:
  Ref<IGameStage> CreateStage(int stageId) override { return StageRegistry::Create(stageId); }
};

}  // namespace Tessel
