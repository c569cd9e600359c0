/*
 * Setters only store values and raise flags; OnFrame lets Update run first and then writes the
 * flagged values, so changes made there go out in the same frame.
 */
#include "game/world/camera/free/BaseCameraController.h"

#include "engine/scene/Node.h"

namespace Tessel {

// Takes over the new camera's place and discards pending changes, including those made while
// unbound. Binding null keeps the last values.
void BaseCameraController::BindCamera(Ref<ICamera> camera) {
  _camera = std::move(camera);
  if (!IsActive()) return;

  _position = _camera->transform()->LocalPosition();
  _rotation = _camera->transform()->LocalEulerAngles();
  _positionChanged = _rotationChanged = false;
}

void BaseCameraController::OnFrame(int64_t time, int delta) {
  if (!IsActive()) return;

  Update(time, delta);
  if (std::exchange(_positionChanged, false)) _camera->transform()->SetLocalPosition(_position);
  if (std::exchange(_rotationChanged, false)) _camera->transform()->SetLocalEulerAngles(_rotation);
}

void BaseCameraController::SetPosition(Vec3 position) {
  _position = position;
  _positionChanged = true;
}

void BaseCameraController::SetRotation(Vec3 rotation) {
  _rotation = rotation;
  _rotationChanged = true;
}

void BaseCameraController::SetFov(float degrees) {
  if (_camera) _camera->SetFieldOfView(degrees);
}

void BaseCameraController::SetZNear(float distance) {
  if (_camera) _camera->SetNearClipPlane(distance);
}

void BaseCameraController::SetZFar(float distance) {
  if (_camera) _camera->SetFarClipPlane(distance);
}

void BaseCameraController::SetShakeState(CameraShakeState state) {
  // The offset is cleared only on a change to None, not when None is set again.
  if (std::exchange(_shakeState, state) != state && state == CameraShakeState::None) _shakeOffset = {};
}

}  // namespace Tessel
