/*
 * Plays a scripted walk of one character's sprite between two offsets. doPreparePlaying shows the
 * start pose and splits the turn. Turn then runs while _needRot holds, already moving the figure,
 * and hands over through _prepareShift to Shift, which covers the rest of the way. Arrival, the
 * time limit and a skip all end in _tidyCompleteState, which snaps to the exact target pose.
 */
#include "game/story/instructions/InsNpcFreeMove.h"

#include "game/behaviour/MapAIUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/story/player/OperaPlayer.h"
#include "game/story/player/StoryNpc.h"

namespace Tessel {
namespace {

constexpr float kTurnPhaseShare = 0.6f;
constexpr float kShiftPhaseShare = 0.4f;
constexpr float kLeastTurn = 0.0001f;
constexpr float kLeastShift = 0.01f;
constexpr float kNearTarget = 1;
// A move is forced to its end after this many times its travel time.
constexpr float kPatience = 5;

bool IsNoWay(Vec2 way) {
  return std::abs(way.x) < kLeastShift && std::abs(way.y) < kLeastShift;
}

}  // namespace

InsNpcFreeMove::KeyList InsNpcFreeMove::Keys() {
  return {{"nname", &NpcName},     {"apd", &AppendDirection}, {"sx", &StartOffset.x},  {"sy", &StartOffset.y},
          {"sd", &StartDirection}, {"tx", &TargetOffset.x},   {"ty", &TargetOffset.y}, {"td", &TargetDirection},
          {"rspd", &RotateSpeed},  {"spd", &MoveSpeed}};
}

void InsNpcFreeMove::doPreparePlaying() {
  _npc = FindNpc(NpcName);
  const Vec2 way = TargetOffset - StartOffset;
  if (!_npc || IsNoWay(way) || MoveSpeed <= 0) return _tidyCompleteState();

  _curOffset = StartOffset;
  _curDirection = MapAIUtils::niceAngle(StartDirection);
  Show(_curOffset, _curDirection);

  const float turn = MapAIUtils::niceDeltaAngle(_curDirection, TargetDirection);
  _rotDirectionDelta = kTurnPhaseShare * turn;
  _shiftDirectionDelta = kShiftPhaseShare * turn;

  // A way of 100 pixels at 50 a second takes 2000 ms. An endless time would give a limit that
  // never runs out.
  const float travelTime = glm::length(way) * 1000 / MoveSpeed;
  if (!std::isfinite(travelTime)) return _tidyCompleteState();

  _maxMovingTime = kPatience * travelTime;
  _needRot = std::abs(_rotDirectionDelta) > kLeastTurn;
  if (!_needRot) return _prepareShift();

  // Of a turn of 90 degrees, 54 fall to this phase. Over 2000 ms with RotateSpeed 2 that is 0.054
  // degrees a millisecond, or about 1000 ms of turning.
  _rotSpeed = _rotDirectionDelta * RotateSpeed / travelTime;
}

void InsNpcFreeMove::_prepareShift() {
  // Measured from _curOffset and not StartOffset, because Turn moves the figure too. The check
  // also keeps a zero distance out of the divisions below.
  const Vec2 way = TargetOffset - _curOffset;
  if (IsNoWay(way)) return Complete();

  const float distance = glm::length(way);
  _shiftTime = distance * 1000 / MoveSpeed;
  _shiftRotateSpd = _shiftDirectionDelta / _shiftTime;
  _shiftSpeed = way * MoveSpeed * 0.001f / distance;
}

void InsNpcFreeMove::onFrame(int64_t /*time*/, int delta) {
  if (!_npc) return;

  _maxMovingTime -= static_cast<float>(delta);
  // _processMoving still runs after this, finds the instruction completed and puts the figure on
  // its target.
  if (_maxMovingTime < 0) Complete();
  _processMoving(delta);
}

void InsNpcFreeMove::_processMoving(int delta) {
  if (_needRot) {
    Turn(static_cast<float>(delta));
  } else {
    Shift(static_cast<float>(delta));
  }

  if (Completed()) return _tidyCompleteState();
  Show(_curOffset, _curDirection);
}

void InsNpcFreeMove::Turn(float delta) {
  const float left = _rotDirectionDelta;
  const float step = _rotSpeed * delta;
  // The turn may have either sign. With 0.5 degrees left and a step of 0.864, only the 0.5 are
  // turned.
  const bool isLastStep = (left > 0 && left < step) || (left < 0 && left > step);
  if (isLastStep) {
    _needRot = false;
    _prepareShift();
  }
  const float turn = isLastStep ? left : step;
  _rotDirectionDelta -= turn;
  _curDirection += turn;

  const Vec2 way = TargetOffset - _curOffset;
  const float distance = glm::length(way);
  if (distance > kNearTarget) _curOffset += way * (MoveSpeed * delta * 0.001f / distance);
}

void InsNpcFreeMove::Shift(float delta) {
  if (_shiftTime < delta) {
    // With 10 ms left in a frame of 16, the 6 unused ones go to the player.
    _player->recordAppendDelta(ToInt(delta - _shiftTime));
    return Complete();
  }

  _shiftTime -= delta;
  _curOffset += delta * _shiftSpeed;
  _curDirection += delta * _shiftRotateSpd;
}

void InsNpcFreeMove::DoSkip() {
  _npc = FindNpc(NpcName);
  _tidyCompleteState();
}

void InsNpcFreeMove::_tidyCompleteState() {
  Complete();
  Show(TargetOffset, MapAIUtils::niceAngle(TargetDirection));
}

void InsNpcFreeMove::Show(Vec2 offset, float direction) const {
  const Ref<MSpriteInfo> sprite = _npc ? _npc->Info() : nullptr;
  if (!sprite) return;

  sprite->setOffset(offset.x, offset.y);
  // AppendDirection enters only here, so _curDirection stays in the script's own angles.
  sprite->setRotateAngle(direction + AppendDirection);
  sprite->updatePos();
  sprite->RefreshView();
}

}  // namespace Tessel
