/*
 * Provides default behaviour for camera controllers, which derived ones extend mainly through
 * Update. Position and rotation are cached here and written by OnFrame, while the lens settings go
 * straight to the bound camera. The hooks for following, options and shaking do nothing unless
 * overridden.
 */
#pragma once

#include "game/world/camera/free/ICameraController.h"

namespace Tessel {

enum class CameraShakeState { None, Shaking, Recoiling };

// Holds a 3D camera's place, and writes what has changed once a frame.
class BaseCameraController : public ICameraController {
 public:
  explicit BaseCameraController(CameraMode mode = CameraMode::MODE_FREE) : _cameraMode(mode) {}

  // Both parts are checked because BindCamera and OnFrame use the transform without testing it
  // again.
  bool IsActive() const override { return _camera && _camera->transform(); }
  CameraMode GetCameraMode() const override { return _cameraMode; }
  FollowType GetFollowType() const override { return _followType; }
  void SetFollowType(FollowType type) override { _followType = type; }

  void BindCamera(Ref<ICamera> camera) override;
  void InitFollow(ISceneEntity* /*entity*/) override {}
  void InitOptions(float /*fov*/, float /*distance*/, float /*elevation*/, float /*appendy*/) override {}
  void OnFrame(int64_t time, int delta) override;
  void Dispose() override {}

  Vec3 Position() const override { return _position; }
  Vec3 Rotation() const override { return _rotation; }
  float Elevation() const override { return _rotation.x; }
  float FaceDirection() const override { return _rotation.y; }
  // Changes one angle and keeps the other two. Going through SetRotation raises the flag and
  // respects an override of it.
  void SetElevation(float degrees) override { SetRotation({degrees, _rotation.y, _rotation.z}); }
  void SetFaceDirection(float degrees) override { SetRotation({_rotation.x, degrees, _rotation.z}); }
  void SetPosition(Vec3 position) override;
  void SetRotation(Vec3 rotation) override;

  // The lens values are not cached, so they read as 0 while no camera is bound.
  float Fov() const override { return _camera ? _camera->fieldOfView() : 0; }
  float ZNear() const override { return _camera ? _camera->nearClipPlane() : 0; }
  float ZFar() const override { return _camera ? _camera->farClipPlane() : 0; }
  void SetFov(float degrees) override;
  void SetZNear(float distance) override;
  void SetZFar(float distance) override;

  // A controller that knows its projection overrides these.
  Vec3 WorldToScreenPoint(Vec3 point) const override { return point; }
  ScreenRay ScreenPointToRay(Vec3 /*point*/) const override { return {}; }

  // For a derived controller's own use.
  virtual int State() const { return _state; }
  virtual void SetState(int state) { _state = state; }
  int StateStep() const { return _stateStep; }
  void SetStateStep(int step) { _stateStep = step; }

  void Shake() override {}
  void SetShakeState(CameraShakeState state);
  Vec3 ShakeOffset() const { return _shakeOffset; }

 protected:
  // Called by OnFrame only while a camera with a transform is bound.
  virtual void Update(int64_t /*time*/, int /*delta*/) {}

  // The base only clears this and never adds it to the position; applying it is up to the derived
  // controller.
  Vec3 _shakeOffset;

 private:
  Ref<ICamera> _camera;
  CameraMode _cameraMode;
  FollowType _followType = FollowType::FOLLOW_TYPE_SOUTH_TO_NORTH;
  int _state = 0;
  int _stateStep = 0;
  CameraShakeState _shakeState = CameraShakeState::None;

  // The getters return these copies, which may be ahead of the camera until the next OnFrame.
  Vec3 _position;
  Vec3 _rotation;
  bool _positionChanged = false;
  bool _rotationChanged = false;
};

}  // namespace Tessel
