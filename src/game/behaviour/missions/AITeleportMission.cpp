/*
 * Takes a teleport through its phases: a step or a fade on the spot, then the jump, then the fade
 * in. The driver adds time with TimeProcess and calls arriveTargetNotify to go on to the next
 * phase. Each phase begins in BeginStep, which restarts the clock.
 */
#include "game/behaviour/missions/AITeleportMission.h"

#include "game/behaviour/MapAIUtils.h"
#include "game/world/GameWorld.h"

namespace Tessel {

// Milliseconds.
constexpr int kStepTime = 100;
constexpr int kFadeOutTime = 400;
constexpr int kFadeInTime = 100;

void AITeleportMission::setPath(int srcRow, int srcCol, int endRow, int endCol) {
  _srcPos = {srcCol, srcRow};
  _endPos = {endCol, endRow};
  _stepPos = _srcPos + MapAIUtils::StepOf(MapAIUtils::getFarAwayDirection(srcRow, srcCol, endRow, endCol));
  // Without a direction to go, or with a blocked cell there, the creature fades out where it
  // stands.
  if (_stepPos != _srcPos && GameWorld::GetIns().IsWalkable(_stepPos.y, _stepPos.x)) {
    return BeginStep(AITeleportStep::Step, kStepTime);
  }
  _stepPos = _srcPos;
  BeginStep(AITeleportStep::FadeOut, kFadeOutTime);
}

bool AITeleportMission::changeTarget(int endRow, int endCol) {
  // Relies on the order of the enum: Prepare, Step and FadeOut come before Teleport.
  if (Completed() || _step >= AITeleportStep::Teleport) return false;

  _endPos = {endCol, endRow};
  return true;
}

void AITeleportMission::arriveTargetNotify() {
  switch (_step) {
    case AITeleportStep::Teleport: return BeginStep(AITeleportStep::FadeIn, kFadeInTime);
    case AITeleportStep::FadeIn: return missionComplete();
    // A duration of 0 makes IsTimeout true at once.
    default: return BeginStep(AITeleportStep::Teleport, 0);
  }
}

void AITeleportMission::TimeProcess(int delta) {
  // Capped so that Progress ends at 1: 390 of 400 plus a delta of 33 gives 400.
  _stepProcessTime = std::min(_stepTotalTime, _stepProcessTime + delta);
}

float AITeleportMission::Progress() const {
  return _stepTotalTime < 1 ? 0 : static_cast<float>(_stepProcessTime) / static_cast<float>(_stepTotalTime);
}

void AITeleportMission::onReset() {
  _srcPos = _stepPos = _endPos = {};
  BeginStep(AITeleportStep::Prepare, 0);
}

void AITeleportMission::BeginStep(AITeleportStep step, int duration) {
  _step = step;
  _stepTotalTime = duration;
  _stepProcessTime = 0;
}

}  // namespace Tessel
