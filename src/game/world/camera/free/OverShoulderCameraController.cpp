/*
 * Keeps a camera at a fixed distance and elevation behind an entity. CalcCameraPos turns the
 * angles and the distance into an offset, UpdatePosition takes over the entity's place and facing,
 * and both only mark the position as dirty. ForcePosition, the last step of Update, then writes
 * it, so several changes in a frame cost one write.
 */
#include "game/world/camera/free/OverShoulderCameraController.h"

#include <cmath>

#include "engine/device/Input.h"

namespace Tessel {
namespace {

constexpr float kViewRange = 20;
constexpr float kNearPlane = 0.1f;
constexpr float kDistanceStep = 0.1f;
constexpr float kElevationStep = 0.01f;

}  // namespace

// Only stores the values. They reach the camera at the next CalcCameraPos, such as the one in
// InitFollow.
void OverShoulderCameraController::InitOptions(float fov, float distance, float elevation, float appendy) {
  _cameraFov = fov;
  _cameraDistance = distance;
  _cameraElevationX = elevation;
  _cameraAppendY = appendy;
}

void OverShoulderCameraController::SetCameraElevation(float elevation) {
  if (Approximately(elevation, _cameraElevationX)) return;

  _cameraElevationX = elevation;
  CalcCameraPos();
  // Forced, because an entity standing still would otherwise be skipped. The position itself is
  // written by the next enabled Update.
  UpdatePosition(/*force=*/true);
}

void OverShoulderCameraController::InitFollow(ISceneEntity* entity) {
  _followingEntity = entity;
  if (!entity) return;

  SetState(0);
  SetStateStep(0);
  _cameraRotationY = 0;
  CalcCameraPos();
  _followingPos = entity->Position();
  _followingFace = entity->FaceDirection();
}

bool OverShoulderCameraController::InView(float px, float py) const {
  return std::abs(px - _followingPos.x) < kViewRange && std::abs(py - _followingPos.y) < kViewRange;
}

void OverShoulderCameraController::Update(int64_t /*time*/, int /*delta*/) {
  if (!_enable) return;

  checkOption();
  UpdatePosition(/*force=*/false);
  ForcePosition();
}

void OverShoulderCameraController::ForcePosition() {
  if (std::exchange(_dataDirty, false)) SetPosition(_followingPos + Vec3(0, _cameraAppendY, 0) + _cameraOffset);
}

void OverShoulderCameraController::checkOption() {
  // Gives 1, -1 or 0, so two opposite keys held together cancel out. The steps are per frame and
  // not scaled by time.
  const auto axis = [](Key more, Key less) { return static_cast<float>(Input::IsHeld(more) - Input::IsHeld(less)); };
  const float farther = axis(Key::F5, Key::F6);
  const float higher = axis(Key::F7, Key::F8);
  if (farther == 0 && higher == 0) return;

  _cameraDistance += farther * kDistanceStep;
  _cameraElevationX += higher * kElevationStep;
  CalcCameraPos();
}

void OverShoulderCameraController::CalcCameraPos() {
  const float behind = std::cos(_cameraElevationX) * _cameraDistance;
  // Splits the distance into height and a horizontal part opposite the facing. With distance 12,
  // elevation 0.1 and rotation 0, the offset is about (0, 1.2, -11.94).
  _cameraOffset = {-behind * std::sin(_cameraRotationY), std::sin(_cameraElevationX) * _cameraDistance,
                   -behind * std::cos(_cameraRotationY)};
  SetZNear(kNearPlane);
  SetFov(_cameraFov);
  SetRotation(Vec3(_cameraElevationX, _cameraRotationY, 0) * kRadToDeg);
  _dataDirty = true;
}

void OverShoulderCameraController::UpdatePosition(bool force) {
  if (!_followingEntity) return;

  const Vec3 position = _followingEntity->Position();
  const float face = _followingEntity->FaceDirection();
  const bool hasTurned = !Approximately(face, _followingFace);
  // Height is left out: a change in y alone moves nothing, and is picked up with the next
  // horizontal move, turn or forced update.
  const bool hasMoved = !Approximately(position.x, _followingPos.x) || !Approximately(position.z, _followingPos.z);
  if (!force && !hasTurned && !hasMoved) return;

  if (hasTurned) {
    _cameraRotationY = face;
    CalcCameraPos();
  }
  _followingPos = position;
  _followingFace = face;
  _dataDirty = true;
}

}  // namespace Tessel
