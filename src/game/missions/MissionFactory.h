#pragma once

#include "game/Prelude.h"

namespace Tessel {

class BaseMissionInfo;

class MissionFactory {
 public:
  // Of the class that the row's type asks for. Empty for an unknown type, and with a logged error for an unknown id.
  static Ref<BaseMissionInfo> CreateMission(int taskID, int uid);
};

}  // namespace Tessel
