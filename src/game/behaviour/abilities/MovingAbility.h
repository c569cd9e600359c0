#pragma once

#include "game/behaviour/core/AIParts.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

class AIMovingMission;
class AITeleportMission;

// Walks a creature from cell to cell, and teleports it. What a frame overshoots is carried into the next step, so the
// pace is even.
class MovingAbility : public AbstractAbility {
 public:
  void onEvent(AIMissionEvent event, AIBaseMission* mission) override;
  void onFrame(int64_t time, int delta, AIBaseMission* mission) override;

 private:
  void Walk(AIMovingMission& walk, int delta);
  void Teleport(AITeleportMission& teleport, int delta);
  void _prpareMoving(Vec2Int target, Vec2Int end);
  // True when the step has ended and the mission still runs.
  bool _processingMoving(const AIBaseMission& mission, int delta);
  void PutOn(Vec2Int cell, Vec2 offset) const;

  bool _moving = false;
  Vec2Int _target{};
  float _totalTime = 0;
  float _movedTime = 0;
  Vec2 _speed;
  Vec2 _srcOffset;
  Vec2 _overshoot;
};

}  // namespace Tessel
