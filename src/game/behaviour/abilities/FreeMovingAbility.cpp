/*
 * Slides a sprite in straight lines from one pixel offset to the next, leaving its grid cell
 * alone. A frame either moves the current slide on or, once that has arrived and the mission has
 * been told, prepares the next target; the movement itself starts a frame later. The offset is
 * read from the entity when a mission starts, so a slide begins where the sprite is seen.
 */
#include "game/behaviour/abilities/FreeMovingAbility.h"

#include "game/behaviour/core/AbstractAI.h"
#include "game/behaviour/missions/AIMovingMission.h"

namespace Tessel {

constexpr float kNoDistance = 0.001f;

void FreeMovingAbility::onEvent(AIMissionEvent event, AIBaseMission* mission) {
  if (!dynamic_cast<AIFreeMovingMission*>(mission)) return;

  if (event == AIMissionEvent::Starting || event == AIMissionEvent::Completed) {
    _overshoot = {};
    _curOffset = {Entity().OffsetX(), Entity().OffsetY()};
  } else if (event == AIMissionEvent::ForceStop || event == AIMissionEvent::ForceClear) {
    _overshoot = {};
    _moving = false;
    // A forced stop stays at the offset reached and completes the mission, while a clear returns
    // to offset zero and leaves completion alone.
    if (event == AIMissionEvent::ForceClear) _curOffset = {};
    ShowMove();
    if (event == AIMissionEvent::ForceStop) mission->missionComplete();
  }
}

void FreeMovingAbility::onFrame(int64_t /*time*/, int delta, AIBaseMission* mission) {
  auto* slide = dynamic_cast<AIFreeMovingMission*>(mission);
  if (!slide) return;

  if (_moving) {
    _processingMoving(delta);
    if (_moving) return;
    slide->arriveTargetNotify();
  }
  if (!slide->Completed()) _prpareMoving(slide->TargetPos());
}

void FreeMovingAbility::_prpareMoving(Vec2 target) {
  const Ref<ActionAbility> actions = AI().Actions();
  actions->setState(MapAIState::Moving);
  _target = target;
  _moving = true;

  const Vec2 way = target - _curOffset;
  _distance = glm::abs(way);
  _speed = {};
  // Returning here avoids a division by a length near zero. _moving stays true with no speed, so
  // the next frame counts as the arrival.
  if (_distance.x <= kNoDistance && _distance.y <= kNoDistance) return;

  const MapAIDirection facing = MapAIUtils::getDirection(way.x, way.y);
  actions->setDirection(facing, facing);
  // A way of (3, 4) at speed 0.1 gives (0.06, 0.08) per millisecond, so both axes need 50 ms and
  // arrive together.
  _speed = way * Option().Speed / glm::length(way);
  _curOffset += std::exchange(_overshoot, {});
  actions->refreshAni();
}

void FreeMovingAbility::_processingMoving(int delta) {
  const Vec2 move = _speed * static_cast<float>(delta);
  const Vec2 step = glm::abs(move);
  const auto arrives = [&](int axis) { return _distance[axis] <= kNoDistance || _distance[axis] < step[axis]; };
  if (arrives(0) && arrives(1)) {
    _curOffset = _target;
    _moving = false;
    for (int axis : {0, 1}) _overshoot[axis] = (step[axis] - _distance[axis]) * (_speed[axis] > 0 ? 1.0f : -1.0f);
  } else {
    _distance -= step;
    _curOffset += move;
  }
  ShowMove();
}

void FreeMovingAbility::ShowMove() const {
  ShowOffset(_curOffset);
  Entity().onMovingNotify(true);
}

}  // namespace Tessel
