#pragma once

#include "game/behaviour/core/AITypes.h"

namespace Tessel {

enum class AIMissionType { None, Moving, Teleport, FreeMoving, Cruise, Idle, Talking, Eating, Digging, Cuting, Count };

// One task of a creature. It holds what the task needs and notes its end; the AI's abilities do the work.
class AIBaseMission : public Object {
 public:
  virtual AIMissionType MissionType() const { return AIMissionType::None; }

  void reset() {
    _startFlag = true;
    _completed = false;
    onReset();
  }
  // On the way back to the pool.
  void dispose() { ++_generation; }
  // Changes at every return to the pool, which a callback can cause in the middle of a step.
  int Generation() const { return _generation; }

  bool Starting() const { return _startFlag; }
  void startedNotify() { _startFlag = false; }
  bool Completed() const { return _completed; }
  void missionComplete() { _completed = true; }

  int MissionDuration = 0;  // Milliseconds, for an action mission.

 protected:
  virtual void onReset() {}

 private:
  bool _startFlag = true;
  bool _completed = false;
  int _generation = 0;
};

// Shows one animation state for MissionDuration.
class AIActionMission : public AIBaseMission {
 public:
  virtual MapAIState AIState() const = 0;
};

template <AIMissionType kType, MapAIState kState>
class AIActionMissionOf final : public AIActionMission {
 public:
  AIMissionType MissionType() const override { return kType; }
  MapAIState AIState() const override { return kState; }
};

using AIIdleMission = AIActionMissionOf<AIMissionType::Idle, MapAIState::Idle>;
using AITalkingMission = AIActionMissionOf<AIMissionType::Talking, MapAIState::None>;
using AIEatingMission = AIActionMissionOf<AIMissionType::Eating, MapAIState::Eating>;
using AIDiggingMission = AIActionMissionOf<AIMissionType::Digging, MapAIState::None>;
using AICutingMission = AIActionMissionOf<AIMissionType::Cuting, MapAIState::None>;

// One loop of flight.
class AICruiseMission final : public AIBaseMission {
 public:
  AIMissionType MissionType() const override { return AIMissionType::Cruise; }
  void arriveTargetNotify() { missionComplete(); }
};

}  // namespace Tessel
