#pragma once

#include "game/Prelude.h"

namespace Tessel {

class BaseMissionInfo;

// Makes missions by their type.
// TODO(missions)
class MissionFactory {
 public:
  static Ref<BaseMissionInfo> CreateMission(int missionId, int uniqueId) { return nullptr; }
};

}  // namespace Tessel
