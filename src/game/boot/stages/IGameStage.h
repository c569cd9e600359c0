#pragma once

#include "game/Prelude.h"

namespace Tessel {

struct StageConst {
  static constexpr int STAGE_UPDATE = 0;
  static constexpr int STAGE_LOGIN = 1;
  static constexpr int STAGE_WORLD = 2;
  static constexpr int STAGE_ARENA = 3;
};

// One phase of the application, with a scene of its own.
// TODO(boot)
class IGameStage : public Object {};

class IStageFactory : public Object {
 public:
  // Null for an id without a stage.
  virtual Ref<IGameStage> CreateStage(int stageId) = 0;
};

}  // namespace Tessel
