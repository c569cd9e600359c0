#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MissionActionBase;

class MissionActionFactory {
 public:
  // Empty for an unknown action type, and with a logged error for an unknown id.
  static Ref<MissionActionBase> CreateMissionCondation(int conID);
};

}  // namespace Tessel
