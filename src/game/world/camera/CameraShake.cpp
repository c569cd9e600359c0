/*
 * Adds a sine-scaled offset to the camera's current position each frame until the time runs out.
 */
#include "game/world/camera/CameraShake.h"

#include <cmath>
#include "engine/scene/Node.h"

namespace Tessel {

namespace {

float FromThousandths(int value) {
  return static_cast<float>(value) / 1000;
}

}  // namespace

void CameraShake::initData(const ShakeData& data, Node& camera) {
  _data = data;
  _camera = &camera;
  _originalPos = camera.Position();
  _leftTime = data.ShakeTime;
  _isShaking = true;
}

void CameraShake::OnFrame(int milliseconds) {
  if (!_isShaking) return;

  // The restore takes a call of its own. With 100 milliseconds and frames of 40, three calls
  // displace the camera and the fourth puts it back.
  if (_leftTime < 1 || !_camera) {
    if (_camera) _camera->SetPosition(_originalPos);
    _isShaking = false;
    return;
  }
  _angle += FromThousandths(_data.Speed);
  const Vec3 move(FromThousandths(_data.offsetX), FromThousandths(_data.offsetY), 0);
  _camera->SetPosition(_camera->Position() + move * std::sin(_angle));
  _leftTime -= milliseconds;
}

}  // namespace Tessel
