#pragma once

#include "game/behaviour/core/AIParts.h"

namespace Tessel {

// Keeps a companion near one point, the player's cell or its home, and has it patrol around that. Where no path leads,
// it teleports. All its missions come from onFrame.
class PartnerDecision : public AbstractDecision {
 public:
  void onFrame(int64_t time, int delta, AIBaseMission* mission) override;
  Ref<AIBaseMission> nextMission() override;
  void PostCommand(std::string_view cmd, int p1, int p2) override;

 private:
  void onInit() override;
  void KeepTo(GridIndex cell);
  void AnswerPlayer(int64_t time, int delta);
  void GoToPlayer(GridIndex start);
  void WalkBehind(GridPath path);
  void TeleportNear(GridIndex start, GridIndex target);
  void Arrive(int64_t time);
  void Patrol(int64_t time);

  GridIndex _keptPoint;
  uint8_t _keptTerrain = 0;
  int _pathLimit = 0;
  bool _followActive = false;
  bool _needGoHome = false;
  bool _needMove = false;  // The player has moved, and is not answered yet.
  bool _isMoving = false;
  bool _partrolActive = true;

  // Milliseconds of the game clock.
  int64_t _movingDelayStamp = 0;  // Until then the player's moves are answered at once.
  int _delayMoveTime = 0;
  int64_t _nextPatrolStamp = 0;
};

}  // namespace Tessel
