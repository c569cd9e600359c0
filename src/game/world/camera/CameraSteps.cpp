/*
 * Each step interpolates from the start recorded by Tigger, which must therefore run before the
 * first Update.
 */
#include "game/world/camera/CameraSteps.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Tessel {

constexpr float kArrivalDistance = 0.005f;

float MapCameraStep::Advance(float seconds) {
  _timeCount += seconds;
  // A step without length yields 1, which avoids dividing by zero and lands a jump at once.
  const float share = _timeLength > 0 ? Clamp01(_timeCount / _timeLength) : 1;
  return _timeFunc ? _timeFunc(share) : share;
}

void MapCameraViewPointInfo::Tigger(Camera& camera) {
  _start = camera.GetNode().LocalPosition();
  _timeCount = 0;
}

void MapCameraViewPointInfo::Update(Camera& camera, float seconds) {
  const float share = Advance(seconds);
  Node& node = camera.GetNode();
  // Being this near the target ends the step early, so the queue moves on without waiting out the
  // remaining time.
  if (glm::distance(node.LocalPosition(), _target) < kArrivalDistance) _timeLength = -1;
  node.SetLocalPosition(Lerp(_start, _target, share));
}

void MapCameraViewSizeInfo::Tigger(Camera& camera) {
  _startOrthographicSize = camera.OrthographicSize();
  _timeCount = 0;
}

void MapCameraViewSizeInfo::Update(Camera& camera, float seconds) {
  const float share = Advance(seconds);
  if (_targetOrthographicSize <= 0) return;
  camera.SetOrthographicSize(Lerp(_startOrthographicSize, _targetOrthographicSize, share));
}

}  // namespace Tessel
