/*
 * Moves a sprite from cell to cell by sliding its offset away from the old cell; the grid position
 * changes only when the time for the step is over. Walks and teleports share this stepping, and a
 * teleport adds stages of fading around a jump to its end cell. Time beyond a step's end becomes
 * an offset that the next step starts from. In the Vec2Int cells, x is the column and y the row.
 */
#include "game/behaviour/abilities/MovingAbility.h"

#include "game/behaviour/core/AbstractAI.h"
#include "game/behaviour/missions/AIMissions.h"

namespace Tessel {

constexpr float kFadeOutSeconds = 0.4f;
constexpr float kFadeInSeconds = 1;

void MovingAbility::onEvent(AIMissionEvent event, AIBaseMission* mission) {
  const auto* walk = dynamic_cast<AIMovingMission*>(mission);
  const auto* teleport = dynamic_cast<AITeleportMission*>(mission);
  if (!walk && !teleport) return;

  if (event == AIMissionEvent::Starting) {
    const Vec2Int start = walk ? walk->CurPos() : teleport->SrcPos();
    const bool isThere = Cell() == GridIndex{start.y, start.x};
    // A sprite already in the start cell keeps its present offset as the start of the first step,
    // so it does not jump to the cell's middle.
    _overshoot = isThere ? Vec2(Entity().OffsetX(), Entity().OffsetY()) : Vec2();
    if (!isThere) PutOn(start, {});
  } else if (event == AIMissionEvent::Completed) {
    _overshoot = {};
  } else if (event == AIMissionEvent::ForceStop || event == AIMissionEvent::ForceClear) {
    const bool stops = event == AIMissionEvent::ForceStop;
    _overshoot = _srcOffset = {};
    // The exchange stands first so that _moving falls for both events. A stop in mid-step finishes
    // on the target cell, while a clear leaves the grid position as it is.
    if (std::exchange(_moving, false) && stops) Entity().setGridPos(_target.y, _target.x);
    ShowOffset({});
    Entity().onMovingNotify(true);
    if (stops) mission->missionComplete();
  }
}

void MovingAbility::onFrame(int64_t /*time*/, int delta, AIBaseMission* mission) {
  if (auto* walk = dynamic_cast<AIMovingMission*>(mission)) return Walk(*walk, delta);
  if (auto* teleport = dynamic_cast<AITeleportMission*>(mission)) return Teleport(*teleport, delta);
}

void MovingAbility::Walk(AIMovingMission& walk, int delta) {
  if (!_moving && !walk.Completed()) _prpareMoving(walk.TargetPos(), walk.EndPos());
  // A step that needed no walking has already been placed by _prpareMoving, so it counts as an
  // arrival in the same frame.
  if (!_moving || _processingMoving(walk, delta)) walk.arriveTargetNotify();
}

void MovingAbility::Teleport(AITeleportMission& teleport, int delta) {
  // A break ends the stage and reports it below, while a return keeps the stage for another frame.
  // The fade-out is started along with the step, so its time runs during the walk and FadeOut
  // waits only for the rest.
  switch (teleport.CurStep()) {
    case AITeleportStep::Step:
      if (!_moving && !teleport.Completed()) {
        _prpareMoving(teleport.StepPos(), teleport.EndPos());
        Entity().tweenEffect(EffectType::Alpha, kFadeOutSeconds, /*rate=*/0, /*loop=*/1, /*start=*/1);
      }
      teleport.TimeProcess(delta);
      if (_moving && !_processingMoving(teleport, delta)) return;
      break;
    case AITeleportStep::FadeOut:
      teleport.TimeProcess(delta);
      if (!teleport.IsTimeout()) return;
      break;
    case AITeleportStep::Teleport:
      ShowState(MapAIState::Idle);
      Entity().teleport(teleport.EndPos().y, teleport.EndPos().x);
      break;
    case AITeleportStep::FadeIn:
      if (teleport.IsTimeBegin()) {
        Entity().tweenEffect(EffectType::Alpha, kFadeInSeconds, /*rate=*/1, /*loop=*/1, /*start=*/-1);
      }
      teleport.TimeProcess(delta);
      if (!teleport.IsTimeout()) return;
      [[fallthrough]];
    case AITeleportStep::Prepare: Entity().autoAlpha();
  }
  teleport.arriveTargetNotify();
}

void MovingAbility::_prpareMoving(Vec2Int target, Vec2Int end) {
  _target = target;
  _movedTime = 0;
  _srcOffset = std::exchange(_overshoot, {});

  const auto [row, col] = Cell();
  const MapAIDirection facing = MapAIUtils::getNeighborDirection(row, col, target.y, target.x);
  _moving = facing != MapAIDirection::None;
  if (_moving) {
    const int rows = target.y - row;
    const int cols = target.x - col;
    // With cells of 100 by 50, one column more is (50, 25) on screen and one row more is (-50,
    // 25). The offset carried over is taken off, as that part is already covered.
    const Vec2 way =
        Vec2(Env().LogicCellWidth() * (cols - rows), Env().LogicCellHeight() * (cols + rows)) * 0.5f - _srcOffset;
    // Without speed the time is infinite, so the step never arrives and the offset stays put. A
    // step shorter than 1 ms gets no speed, which avoids dividing by a time near zero.
    _totalTime = Option().Speed > 0 ? glm::length(way) / Option().Speed : std::numeric_limits<float>::infinity();
    _speed = _totalTime < 1 ? Vec2() : way / _totalTime;
  } else {
    PutOn(target, {});
  }

  AI().Actions()->setDirection(facing, MapAIUtils::getFarAwayDirection(Cell().Row, Cell().Col, end.y, end.x));
  ShowState(MapAIState::Moving);
}

bool MovingAbility::_processingMoving(const AIBaseMission& mission, int delta) {
  // Moving the entity can change the mission, so the generation is noted first. If it differs
  // afterwards, the result is false and the arrival is not reported to a mission that has moved
  // on.
  const int generation = mission.Generation();
  _movedTime += static_cast<float>(delta);
  const bool hasArrived = _movedTime > _totalTime;
  if (hasArrived) {
    _moving = false;
    // A step of 100 ms reached at 108 ms with a speed of 0.5 lands 4 units past the target cell's
    // zero offset.
    _overshoot = (_movedTime - _totalTime) * _speed;
    PutOn(_target, _overshoot);
  } else {
    ShowOffset(_srcOffset + _speed * _movedTime);
  }
  Entity().onMovingNotify(true);
  return hasArrived && mission.Generation() == generation;
}

void MovingAbility::PutOn(Vec2Int cell, Vec2 offset) const {
  Entity().setGridPos(cell.y, cell.x);
  ShowOffset(offset);
}

}  // namespace Tessel
