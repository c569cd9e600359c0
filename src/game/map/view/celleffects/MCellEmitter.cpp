/*
 * Times the birth of wisps and draws their starting values at random, then hands each to the
 * effect through `appendCell`. `beginEmit` arms it, and the first frame after that only sets the
 * time stamp. From then on each frame moves the stamp forward by one interval per cell until it
 * reaches the game clock.
 */
#include "game/map/view/celleffects/MCellEmitter.h"

#include "engine/base/Random.h"
#include "game/map/view/celleffects/MTopEffect.h"

namespace Tessel {
namespace {

constexpr int kMaxCellsPerFrame = 100;
constexpr float kMinSpacing = 0.2f;  // Between consecutive cells, as a share of the emitter's size.
constexpr int kMaxRedraws = 10;
constexpr float kFarFromAnyCell = 999999;
constexpr float kSpeedFloor = 0.001f;

float Within(Vec2 range) {
  return Random::Shared().Range(range.x, range.y);
}

}  // namespace

MCellEmitter::MCellEmitter(MTopEffect& effect, TopEffectType effecttype) : _effect(&effect), _effectType(effecttype) {}

void MCellEmitter::setRotation(float rotation) {
  _direction = {std::cos(rotation * kDegToRad), std::sin(rotation * kDegToRad)};
}

void MCellEmitter::setEmitCountPerSecond(float count) {
  _emitInterval = count > 0 ? 1000.0 / count : std::numeric_limits<double>::infinity();
}

void MCellEmitter::beginEmit() {
  _nextEmitStamp = 0;
  _lastPd = kFarFromAnyCell;
  _emiting = false;
  _active = true;
}

void MCellEmitter::dispose() {
  _emiting = false;
  _active = false;
}

void MCellEmitter::onFrame(int64_t time, int) {
  if (!_active) return;

  if (!std::exchange(_emiting, true)) _nextEmitStamp = time;
  // At 50 cells per second the interval is 20 ms: with the stamp at 0, a frame at 33 ms emits two
  // and leaves it at 40. After a long gap the cap spreads the backlog over several frames.
  for (int count = 0; count < kMaxCellsPerFrame && time > _nextEmitStamp; ++count) {
    _nextEmitStamp += _emitInterval;
    Emit();
  }
}

float MCellEmitter::PickPlaceOnLine() {
  const Vec2 line(-_emitterSize, _emitterSize);
  float place = Within(line);
  // With a size of 10, a place less than 2 from the last one is drawn again; after ten redraws the
  // latest stands, however close.
  for (int i = 0; i < kMaxRedraws && std::abs(place - _lastPd) < _emitterSize * kMinSpacing; ++i) place = Within(line);
  _lastPd = place;
  return place;
}

void MCellEmitter::Emit() {
  const Vec2 across(-_direction.y, _direction.x);
  CellFlight flight{.position = _offset + across * PickPlaceOnLine(), .color = _color};
  flight.alpha = Within(_alpha);
  flight.scale = Within(_scale);

  const float speed = Within(_speed);
  flight.velocity = _direction * speed;
  // The floor keeps a speed of 0 from dividing by zero.
  flight.duration = _flyDistance / (speed + kSpeedFloor);
  _effect->appendCell(_effectType, flight);
}

}  // namespace Tessel
