#pragma once

#include <array>

#include "game/world/camera/free/ICamera.h"

namespace Tessel {

enum class CameraMode { MODE_TPV, MODE_FPV, MODE_OVERSHOULDER, MODE_TOP, MODE_FREE, MODE_NONE };

// What a controller follows.
class ISceneEntity : public Object {
 public:
  virtual Vec3 Position() const = 0;
  // In radians.
  virtual float FaceDirection() const = 0;
};

// Holds a 3D camera's place, and writes what has changed once a frame.
class BaseCameraController : public Object {
 public:
  virtual CameraMode GetCameraMode() const { return CameraMode::MODE_FREE; }
  bool IsActive() const { return _camera && _camera->transform(); }
  void BindCamera(Ref<ICamera> camera);
  virtual void InitFollow(ISceneEntity* /*entity*/) {}
  void OnFrame(int time, int delta);
  virtual void Dispose() {}

  Vec3 Position() const { return _position; }
  void SetPosition(Vec3 position);
  // In degrees: x is the elevation and y the face direction.
  Vec3 Rotation() const { return _rotation; }
  void SetRotation(Vec3 rotation);
  void SetElevation(float degrees) { SetRotation({degrees, _rotation.y, _rotation.z}); }
  void SetFaceDirection(float degrees) { SetRotation({_rotation.x, degrees, _rotation.z}); }

  float Fov() const { return _camera ? _camera->fieldOfView() : 0; }
  float ZNear() const { return _camera ? _camera->nearClipPlane() : 0; }
  float ZFar() const { return _camera ? _camera->farClipPlane() : 0; }

 protected:
  virtual void Update(int /*time*/, int /*delta*/) {}

  Ref<ICamera> _camera;

 private:
  Vec3 _position;
  Vec3 _rotation;
  bool _positionChanged = false;
  bool _rotationChanged = false;
};

// Follows an entity from behind and above. F5 and F6 change the distance, F7 and F8 the elevation.
class OverShoulderCameraController : public BaseCameraController {
 public:
  CameraMode GetCameraMode() const override { return CameraMode::MODE_OVERSHOULDER; }
  // The elevation is in radians.
  void InitOptions(float fov, float distance, float elevation, float appendy);
  void SetCameraElevation(float elevation);
  void InitFollow(ISceneEntity* entity) override;
  void Dispose() override { _followingEntity = nullptr; }
  void SetEnable(bool enable) { _enable = enable; }
  bool InView(float px, float py) const;

 private:
  void Update(int time, int delta) override;
  void checkOption();
  void CalcCameraPos();
  void UpdatePosition(bool force);

  Handle<ISceneEntity> _followingEntity;
  Vec3 _followingPos;
  float _followingFace = 0;
  Vec3 _cameraOffset;
  float _cameraFov = 35;
  float _cameraDistance = 12;
  float _cameraElevationX = 0.1f;
  float _cameraRotationY = 0;
  float _cameraAppendY = 3;
  bool _dataDirty = false;
  bool _enable = true;
};

// One controller for each mode, of which one is active. Binding it to a camera is up to the caller.
class CameraControllerManager {
 public:
  void RegCameraController(CameraMode mode, Ref<BaseCameraController> controller);
  void ChangeCameraMode(CameraMode mode);
  CameraMode ActiveMode() const { return _activeMode; }
  Ref<BaseCameraController> ActiveCamera() const { return _active; }

 private:
  std::array<Ref<BaseCameraController>, static_cast<size_t>(CameraMode::MODE_NONE)> _controllers;
  CameraMode _activeMode = CameraMode::MODE_NONE;
  Ref<BaseCameraController> _active;
};

}  // namespace Tessel
