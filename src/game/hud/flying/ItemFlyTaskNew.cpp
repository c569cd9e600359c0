/*
 * Moves a node frame by frame through arc, bounce, growth and flight by integrating a speed and an
 * acceleration. Reset loads the arc; DoFrameUpdate counts the state's time down, and
 * EnterNextState sets time, speed and acceleration for the next one. After the last state the task
 * stays idle until another Reset, and it disposes of itself once the node is gone.
 */
#include "game/hud/flying/ItemFlyTaskNew.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace Tessel {

// Fields count by position alone, so the order in the text must match this list.
FlyStr FlyStr::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, '|');
  const auto number = [&](int position) { return ParseFloat(ElementOr(fields, position)); };
  return {.speed = number(0),
          .g = number(1),
          .time = number(2),
          .angleA1 = number(3),
          .angleA2 = number(4),
          .angleA3 = number(5),
          .angleA4 = number(6),
          .angleB1 = number(7),
          .angleB2 = number(8),
          .factor = number(9),
          .damp = number(10),
          .flyTime = number(11),
          .growTime = number(12),
          .maxScale = number(13),
          .shrinkTime = number(14),
          .minScale = number(15)};
}

void ItemFlyTaskNew::Reset(Node& tran, Vec2 speed, const FlyStr& numbers, Vec3 tagPos, Action callback) {
  _tran = &tran;
  tran.SetActive(true);
  tran.SetLocalScale(Vec3(1));

  _numbers = numbers;
  _targetPos = tagPos;
  _callback = std::move(callback);
  _state = State::Arc;
  _time = numbers.time;
  _speed = speed;
  _speedAdd = {0, numbers.g};
  _scaleSpeed = 0;
}

void ItemFlyTaskNew::DoFrameUpdate(int64_t /*time*/, int delta) {
  if (!_tran) return Dispose();
  if (_state == State::Done) return;

  _time -= delta;
  if (_time <= 0) EnterNextState();
  if (_state == State::Done) {
    _tran->SetActive(false);
    _callback();
    return;
  }

  if (_state == State::Fly && _time < _numbers.shrinkTime) {
    // Spreads the shrinking over the last `shrinkTime` of the flight: from 1.2 to 0.4 in 200 ms is
    // -0.004 a millisecond.
    _scaleSpeed = (_numbers.minScale - _numbers.maxScale) / _numbers.shrinkTime;
  }
  Integrate(delta);
}

void ItemFlyTaskNew::EnterNextState() {
  const Vec2 position = _tran->LocalPosition();
  switch (_state) {
    case State::Arc:
      _state = State::Bounce;
      _speed = {0, -_speed.y * _numbers.damp};
      // The time to rise and fall back to the same height: a speed of 0.4 against a `g` of -0.002
      // gives 400 ms.
      _time = std::abs(_speed.y / _numbers.g * 2);
      _dampY = position.y;
      break;
    case State::Bounce:
      _state = State::Grow;
      _speed = _speedAdd = {};
      _time = _numbers.growTime;
      _scaleSpeed = (_numbers.maxScale - 1) / _numbers.growTime;
      break;
    case State::Grow:
      _state = State::Fly;
      _time = _numbers.flyTime;
      // Solves distance = v * t + a * t * t / 2 for a. The node stands still after growing, so 400
      // units in 400 ms need 0.005.
      _speedAdd = 2.0f * (_targetPos - position - _time * _speed) / (_time * _time);
      break;
    default: _state = State::Done;
  }
}

void ItemFlyTaskNew::Integrate(float delta) {
  _speed += _speedAdd * delta;
  Vec2 position = Vec2(_tran->LocalPosition()) + _speed * delta;
  if (_state == State::Bounce) position.y = std::max(position.y, _dampY);
  // Speed is stepped before position, which overshoots: those 400 units in 20 ms frames would add
  // up to 420. The sign of the acceleration tells on which side to stop.
  if (_state == State::Fly) {
    position.x = _speedAdd.x > 0 ? std::min(position.x, _targetPos.x) : std::max(position.x, _targetPos.x);
    position.y = _speedAdd.y > 0 ? std::min(position.y, _targetPos.y) : std::max(position.y, _targetPos.y);
  }
  // Applies in each state, so the starting scale of 1 lasts only if it lies within the two limits.
  const float scale = Clamp(_tran->LocalScale().x + _scaleSpeed * delta, _numbers.minScale, _numbers.maxScale);

  _tran->SetLocalPosition({position, 0});
  _tran->SetLocalScale(Vec3(scale));
}

}  // namespace Tessel
