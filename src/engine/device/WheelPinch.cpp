/*
 * Turn adds to the distance still to go, and Step spends it, one stride a frame, as a pair of
 * touches. The first Step puts the fingers down, later ones move them, and one that finds nothing
 * left lifts them.
 */
#include "engine/device/WheelPinch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPixelsPerNotch = 50;
constexpr float kFingerDistance = 600;  // At the start of every stride, so that the fingers never run out of room.
constexpr float kShortestStride = 8;    // Gesture code takes anything much shorter for trembling.
constexpr float kShareOfRestPerFrame = 0.3f;
constexpr int kFirstFingerId = 100;

}  // namespace

void WheelPinch::Turn(float notches) {
  _pixelsToGo = Clamp(_pixelsToGo + notches * kPixelsPerNotch, -kFingerDistance, kFingerDistance);
}

void WheelPinch::Step(Vec2 center, std::vector<Touch>& touches) {
  const float stride = _isDown ? TakeStride() : 0;
  const TouchPhase phase = !_isDown ? TouchPhase::Began : stride != 0 ? TouchPhase::Moved : TouchPhase::Ended;
  _isDown = phase != TouchPhase::Ended;

  for (const int finger : {0, 1}) {
    // Each finger takes half the stride: 15 pixels put it 307.5 from the center instead of 300.
    const Vec2 outward(finger == 0 ? -0.5f : 0.5f, 0);
    touches.push_back({.fingerId = kFirstFingerId + finger,
                       .phase = phase,
                       .position = center + outward * (kFingerDistance + stride),
                       .deltaPosition = outward * stride,
                       .isWheelPinch = true});
  }
}

float WheelPinch::TakeStride() {
  if (_pixelsToGo == 0) return 0;

  const float rest = std::abs(_pixelsToGo);
  float length = std::max(rest * kShareOfRestPerFrame, kShortestStride);
  // A remainder too short for a stride of its own joins this one: a notch of 50 pixels goes as 15,
  // 10.5, 8, 8 and 8.5.
  if (rest - length < kShortestStride) length = std::max(rest, kShortestStride);

  const float stride = std::copysign(length, _pixelsToGo);
  _pixelsToGo = length < rest ? _pixelsToGo - stride : 0;
  return stride;
}

}  // namespace engine
