// The contract of the 3D camera controllers, and of what they follow.
#pragma once

#include "game/world/camera/free/ICamera.h"

namespace Tessel {

enum class CameraMode { MODE_TPV, MODE_FPV, MODE_OVERSHOULDER, MODE_TOP, MODE_FREE, MODE_NONE };

enum class FollowType {
  FOLLOW_TYPE_SOUTH_TO_NORTH,
  FOLLOW_TYPE_NORTH_TO_SOUTH,
  FOLLOW_TYPE_WEST_TO_EAST,
  FOLLOW_TYPE_EAST_TO_WEST,
};

struct ScreenRay {
  Vec3 origin;
  Vec3 direction;
};

class ISceneEntity : public Object {
 public:
  virtual Vec3 Position() const = 0;
  float Positionx() const { return Position().x; }
  float Positiony() const { return Position().y; }
  float Positionz() const { return Position().z; }

  // In radians.
  virtual float FaceDirection() const = 0;
  virtual void SetFaceDirection(float direction) = 0;
  virtual Vec3 Forward() const = 0;

  virtual void MoveTo(Vec3 point) = 0;
  virtual void MoveOffset(Vec3 offset) = 0;
  virtual void SetPosition(float x, float y, float z, float w) = 0;
  virtual void FixPosition(float x, float z) = 0;
};

class ICameraController : public Object {
 public:
  virtual bool IsActive() const = 0;
  virtual CameraMode GetCameraMode() const = 0;
  virtual FollowType GetFollowType() const = 0;
  virtual void SetFollowType(FollowType type) = 0;

  virtual void BindCamera(Ref<ICamera> camera) = 0;
  virtual void InitFollow(ISceneEntity* entity) = 0;
  // The elevation is in radians.
  virtual void InitOptions(float fov, float distance, float elevation, float appendy) = 0;
  virtual void Shake() = 0;

  // Angles are in degrees. A rotation's x is the elevation and its y the face direction.
  virtual Vec3 Position() const = 0;
  virtual Vec3 Rotation() const = 0;
  virtual float Elevation() const = 0;
  virtual float FaceDirection() const = 0;
  virtual void SetElevation(float degrees) = 0;
  virtual void SetFaceDirection(float degrees) = 0;
  virtual void SetPosition(Vec3 position) = 0;
  virtual void SetRotation(Vec3 rotation) = 0;

  // The lens of the bound camera; 0 without one.
  virtual float Fov() const = 0;
  virtual float ZNear() const = 0;
  virtual float ZFar() const = 0;
  virtual void SetFov(float degrees) = 0;
  virtual void SetZNear(float distance) = 0;
  virtual void SetZFar(float distance) = 0;

  virtual void OnFrame(int64_t time, int delta) = 0;
  virtual void Dispose() = 0;

  virtual Vec3 WorldToScreenPoint(Vec3 point) const = 0;
  virtual ScreenRay ScreenPointToRay(Vec3 point) const = 0;
};

}  // namespace Tessel
