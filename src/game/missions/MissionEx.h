#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Queries on the Mission sheet.
// TODO(missions)
class MissionEx {
 public:
  static void InitMission() {}
  static int GetPreMissionID(int missionID) { return 0; }
};

}  // namespace Tessel
