#pragma once

#include "game/behaviour/missions/AIBaseMission.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

enum class AITeleportStep { Prepare, Step, FadeOut, Teleport, FadeIn };

// Takes one fading step towards a cell, or waits if it cannot, and then appears there.
class AITeleportMission final : public AIBaseMission {
 public:
  AIMissionType MissionType() const override { return AIMissionType::Teleport; }

  void setPath(int srcRow, int srcCol, int endRow, int endCol);
  // False once it is too late.
  bool changeTarget(int endRow, int endCol);
  void arriveTargetNotify();

  // x is the column and y the row.
  Vec2Int SrcPos() const { return _srcPos; }
  Vec2Int StepPos() const { return _stepPos; }
  Vec2Int EndPos() const { return _endPos; }

  AITeleportStep CurStep() const { return _step; }
  void TimeProcess(int delta);
  float Progress() const;
  bool IsTimeBegin() const { return _stepProcessTime < 1; }
  bool IsTimeout() const { return _stepProcessTime >= _stepTotalTime; }

 private:
  void onReset() override;
  void BeginStep(AITeleportStep step, int duration);

  AITeleportStep _step = AITeleportStep::Prepare;
  int _stepTotalTime = 0;
  int _stepProcessTime = 0;
  Vec2Int _srcPos{};
  Vec2Int _stepPos{};
  Vec2Int _endPos{};
};

}  // namespace Tessel
