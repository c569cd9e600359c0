/*
 * Declares a follow camera whose state falls into three groups: the options, the entity's last
 * known pose, and the offset derived from them. Changing an option or the pose must lead to the
 * dirty flag being set, or the camera stays where it is.
 */
#pragma once

#include "game/world/camera/free/BaseCameraController.h"

namespace Tessel {

// Follows an entity from behind and above. F5 and F6 change the distance, F7 and F8 the elevation.
class OverShoulderCameraController : public BaseCameraController {
 public:
  static constexpr float DFT_FOV = 35;
  static constexpr float DFT_DISTANCE = 12;
  static constexpr float DFT_ELEVATION = 0.1f;
  static constexpr float DFT_APPENDY = 3;

  OverShoulderCameraController() : BaseCameraController(CameraMode::MODE_OVERSHOULDER) {}

  void InitOptions(float fov, float distance, float elevation, float appendy) override;
  void InitFollow(ISceneEntity* entity) override;
  void Dispose() override { _followingEntity = nullptr; }

  // In radians.
  void SetCameraElevation(float elevation);
  bool Enable() const { return _enable; }
  void SetEnable(bool enable) { _enable = enable; }

  Handle<ISceneEntity> FollowedEntity() const { return _followingEntity; }
  float FollowPositionX() const { return _followingPos.x; }
  float FollowPositionY() const { return _followingPos.y; }
  float FollowPositionZ() const { return _followingPos.z; }
  bool InView(float px, float py) const;

 private:
  void Update(int64_t time, int delta) override;
  void checkOption();
  void CalcCameraPos();
  void UpdatePosition(bool force);
  void ForcePosition();

  Handle<ISceneEntity> _followingEntity;
  // The pose last taken from the entity, against which UpdatePosition detects a move or a turn.
  Vec3 _followingPos;
  float _followingFace = 0;
  // From the raised follow point to the camera; derived by CalcCameraPos from distance, elevation
  // and rotation.
  Vec3 _cameraOffset;
  float _cameraFov = DFT_FOV;
  float _cameraDistance = DFT_DISTANCE;
  // This angle and the next are in radians, and are converted to degrees only for SetRotation.
  float _cameraElevationX = DFT_ELEVATION;
  float _cameraRotationY = 0;
  // Height added to the entity's position before the offset.
  float _cameraAppendY = DFT_APPENDY;
  bool _dataDirty = false;
  bool _enable = true;
};

}  // namespace Tessel
