/*
 * Forwards each ICamera call straight to one engine camera. The adapter holds no settings of its
 * own, so two adapters over the same camera agree, and a change made here is seen by whatever else
 * uses that camera.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/world/camera/free/ICamera.h"

namespace Tessel {

// Lets a viewport look through one of the engine's cameras.
class SimpleCamera : public ICamera {
 public:
  explicit SimpleCamera(Camera& camera) : _camera(&camera) {}

  Vec3 WorldToScreenPoint(Vec3 pos) const override { return _camera->WorldToScreenPoint(pos); }
  bool enabled() const override { return _camera->IsEnabled(); }
  void SetEnabled(bool enabled) override { _camera->SetEnabled(enabled); }
  Handle<Node> transform() const override { return &_camera->GetNode(); }
  float fieldOfView() const override { return _camera->FieldOfView(); }
  float nearClipPlane() const override { return _camera->NearPlane(); }
  float farClipPlane() const override { return _camera->FarPlane(); }
  void SetFieldOfView(float degrees) override { _camera->SetFieldOfView(degrees); }
  void SetNearClipPlane(float distance) override { _camera->SetNearPlane(distance); }
  void SetFarClipPlane(float distance) override { _camera->SetFarPlane(distance); }

 private:
  // Not tested before use, so the camera has to exist for as long as calls are made.
  Handle<Camera> _camera;
};

}  // namespace Tessel
