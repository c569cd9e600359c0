#pragma once

#include "game/behaviour/core/AIParts.h"

namespace Tessel {

// What a farm animal does next. Far from its home it walks back in long steps, which onFrame plans.
class AnimalDecision : public AbstractDecision {
 public:
  void onMissionComplete(AIBaseMission& mission) override;
  void onFrame(int64_t time, int delta, AIBaseMission* mission) override;
  Ref<AIBaseMission> nextMission() override;
  void PostCommand(std::string_view cmd, int p1, int p2) override;

 private:
  bool StandsFree() const;
  // Empty when it is to idle instead.
  Ref<AIBaseMission> Stroll();
  void _activeHome(int row, int col);
  void BeginReturn();
  void TryStepHome(Vec2 way);

  Random _rand;
  GridIndex _home;
  bool _homeActive = false;
  bool _forceMoving = false;
  bool _forceIdle = false;
  bool _tryReturnHome = false;
  bool _returnHome = false;
  bool _stepToHome = false;
  int _tryTimes = 0;
};

}  // namespace Tessel
