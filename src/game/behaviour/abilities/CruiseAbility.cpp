/*
 * Adds up heading and speed, frame by frame, into an offset from the cell, so that the sprite
 * flies loops. Prepare picks the side and the amount to turn, Flyout spends that turn, and Flyback
 * steers towards offset zero until the sprite is near it, which is the one ending reported to the
 * mission. Two factors, redrawn at intervals together with the shown state, scale the flying and
 * turning speeds. The next mission begins at the offset where the last loop ended.
 */
#include "game/behaviour/abilities/CruiseAbility.h"

#include <cmath>

#include "game/behaviour/MapAIUtils.h"
#include "game/behaviour/missions/AIBaseMission.h"

namespace Tessel {

namespace {

constexpr float ROTATE_OFFSET = -90;  // Flyers are drawn heading up.
constexpr float SPEED_FACTOR_FIX = 0.1f;
constexpr float ROTATE_FACTOR_FLYBACK = 2.5f;
constexpr float kFactorChangePerMs = 0.001f;
constexpr float kHomeRadius = 30;
constexpr int kFlipChance = 70;

// Degrees.
constexpr float kClockwiseTurn = 265;
constexpr float kCounterClockwiseTurn = -275;
constexpr int kTurnSpread = 10;
constexpr float kFlybackTurn = 180;

struct Manner {
  int rollsBelow;
  MapAIState state;
  int duration;
  int durationSpread;
  float speedFactor;
  float rotateFactor;
};

constexpr float SPEED_FACTOR_FLYING = 1.6f;
constexpr float SPEED_FACTOR_SWAYING = 1.2f;
constexpr float SPEED_FACTOR_GLIDING = 1;
constexpr float ROTATE_FACTOR_FLYING = 1.6f;
constexpr float ROTATE_FACTOR_SWAYING = 1;
constexpr float ROTATE_FACTOR_GLIDING = 0.8f;

// The first row whose rollsBelow exceeds the roll wins, so the rows must ascend. The last bound
// must exceed the highest roll, since the search result is used without a check for the end.
constexpr Manner kManners[] = {
    {40, MapAIState::Flying, 2300, 400, SPEED_FACTOR_FLYING, ROTATE_FACTOR_FLYING},
    {60, MapAIState::Swaying, 1300, 400, SPEED_FACTOR_SWAYING, ROTATE_FACTOR_SWAYING},
    {100, MapAIState::Gliding, 3500, 1000, SPEED_FACTOR_GLIDING, ROTATE_FACTOR_GLIDING},
};

}  // namespace

void CruiseAbility::onEvent(AIMissionEvent event, AIBaseMission* mission) {
  const bool begins = event == AIMissionEvent::Starting || event == AIMissionEvent::Pause;
  const bool ends = event == AIMissionEvent::ForceClear || event == AIMissionEvent::Completed;
  if (!dynamic_cast<AICruiseMission*>(mission) || (!begins && !ends)) return;

  _speedFactor = _rotFactor = {};
  _curOffset = begins ? _loopEndOffset : Vec2();
  if (!begins) return;

  // With no time left, the next frame draws a new manner of flying.
  _flyingStateStamp = 0;
  ShowFlight();
}

void CruiseAbility::onFrame(int64_t /*time*/, int delta, AIBaseMission* mission) {
  auto* cruise = dynamic_cast<AICruiseMission*>(mission);
  if (cruise && !cruise->Completed() && _processingMoving(delta)) cruise->arriveTargetNotify();
}

bool CruiseAbility::_processingMoving(int delta) {
  _flyingStateStamp -= delta;
  if (_flyingStateStamp <= 0) _checkCruiseState();

  const auto elapsed = static_cast<float>(delta);
  for (Factor* factor : {&_speedFactor, &_rotFactor}) {
    // At 0.001 per millisecond, a change from gliding speed 1 to flying speed 1.6 takes 600 ms, so
    // a new manner causes no jerk.
    factor->current = MoveTowards(factor->current, factor->target, kFactorChangePerMs * elapsed);
  }

  const float turn = std::abs(Option().RotateSpeed) * _rotFactor.current * elapsed;
  switch (_cruiseStep) {
    case CruiseStep::Prepare: _doPrepareStep(); break;
    case CruiseStep::Flyout: _doFlyoutRotate(turn); break;
    case CruiseStep::Flyback: _doFlybackRotate(turn); break;
  }

  const Vec2 oldVelocity = std::exchange(_velocity, Velocity());
  const float driftTime = std::min(elapsed, _fixTime);
  // The mean of the velocities before and after the turn follows the curve more closely than
  // either alone.
  _curOffset += (oldVelocity + _velocity) * 0.5f * elapsed + _fixSpeed * driftTime;
  _fixTime -= driftTime;

  // Home is a square, not a circle: (29, -29) counts and (30, 0) does not. The step is checked
  // too, because a loop also crosses this area on its way out.
  const bool isHome = _cruiseStep == CruiseStep::Flyback && std::abs(_curOffset.x) < kHomeRadius &&
                      std::abs(_curOffset.y) < kHomeRadius;
  if (isHome) {
    _cruiseStep = CruiseStep::Prepare;
    _loopEndOffset = _curOffset;
  }
  ShowFlight();
  Entity().onMovingNotify(true);
  return isHome;
}

void CruiseAbility::_checkCruiseState() {
  const int roll = _rand.Next(100);
  // A roll of 45 skips the first row and picks Swaying for 1300 ms plus a spread below 400.
  const Manner& manner = *std::ranges::find_if(kManners, [roll](const Manner& m) { return roll < m.rollsBelow; });
  _flyingStateStamp = _rand.Next(manner.durationSpread) + manner.duration;
  _speedFactor.target = manner.speedFactor;
  _rotFactor.target = manner.rotateFactor;
  // Flying during Flyback turns at 1.6 * 2.5 = 4 times the base rate. A factor drawn before
  // Flyback stays as it was until the next draw.
  if (_cruiseStep == CruiseStep::Flyback) _rotFactor.target *= ROTATE_FACTOR_FLYBACK;
  ShowState(manner.state);
}

// A steep heading turns towards the horizontal, which keeps the loops wide and flat.
void CruiseAbility::_doPrepareStep() {
  // Taking off ROTATE_OFFSET gives back the heading. At 60 the turn is clockwise, down towards 0;
  // at 120 it is counter-clockwise, up towards 180.
  const float slope = std::fmod(MapAIUtils::niceAngle(Entity().RotateAngle() - ROTATE_OFFSET), 180.0f);
  if (slope > 30 && slope < 150) {
    _clockwise = slope < 90;
  } else if (_rand.Next(100) < kFlipChance) {
    _clockwise = !_clockwise;
  }
  // The spread is added to a signed turn, so it lengthens 265 up to 274 but shortens -275 to -266.
  // The different constants keep both sides about equally long.
  _deltaRotateAngle =
      (_clockwise ? kClockwiseTurn : kCounterClockwiseTurn) + static_cast<float>(_rand.Next(kTurnSpread));
  // This replaces the velocity of an earlier frame, so the averaging that follows does not mix in
  // a speed from before the factors were reset.
  _velocity = Velocity();

  const float miss = std::max(std::abs(_loopEndOffset.x), std::abs(_loopEndOffset.y));
  _fixTime = miss > 1 && Option().Speed > 0 ? miss / (Option().Speed * SPEED_FACTOR_FIX) : 0;
  _fixSpeed = _fixTime > 0 ? _loopEndOffset / _fixTime : Vec2();
  _cruiseStep = CruiseStep::Flyout;
}

void CruiseAbility::_doFlyoutRotate(float degrees) {
  // Headings grow counter-clockwise, so a positive, clockwise remainder lowers the angle. The sign
  // has to be read before MoveTowards brings the remainder to zero.
  _curRotateAngle = MapAIUtils::niceAngle(_curRotateAngle - std::copysign(degrees, _deltaRotateAngle));
  _deltaRotateAngle = MoveTowards(_deltaRotateAngle, 0, degrees);
  if (_deltaRotateAngle != 0) return;

  _cruiseStep = CruiseStep::Flyback;
  _deltaRotateAngle = kFlybackTurn;
}

void CruiseAbility::_doFlybackRotate(float degrees) {
  // The aim points from the sprite back to offset zero: (0, -50) gives 90, straight up. At zero
  // itself there is no direction, so 90 stands in.
  const float aim =
      MapAIUtils::niceAngle(_curOffset == Vec2() ? 90 : std::atan2(-_curOffset.y, -_curOffset.x) * kRadToDeg);
  const float error = MapAIUtils::niceDeltaAngle(aim, _curRotateAngle);
  if (degrees >= std::abs(error)) {
    _curRotateAngle = aim;
    return;
  }
  _curRotateAngle = MapAIUtils::niceAngle(_curRotateAngle - std::copysign(degrees, error));
  _deltaRotateAngle = MoveTowards(_deltaRotateAngle, 0, degrees);
  // Flyback may turn 180 degrees in search of its aim. Once they are spent, a new loop is prepared
  // without reporting an arrival, and the mission goes on.
  if (_deltaRotateAngle == 0) _cruiseStep = CruiseStep::Prepare;
}

Vec2 CruiseAbility::Velocity() const {
  const float heading = _curRotateAngle * kDegToRad;
  return std::abs(Option().Speed) * _speedFactor.current * Vec2(std::cos(heading), std::sin(heading));
}

void CruiseAbility::ShowFlight() const {
  // A heading of 90 is shown at angle 0, as the picture already points up.
  Entity().setRotateAngle(_curRotateAngle + ROTATE_OFFSET);
  ShowOffset(_curOffset);
}

}  // namespace Tessel
