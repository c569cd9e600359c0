#pragma once

// The cameras that the 3D camera controllers drive. The map's camera is CameraControl's.

#include "game/Prelude.h"

namespace engine {
class Camera;
}

namespace Tessel {

class ICamera : public Object {
 public:
  virtual Vec3 WorldToScreenPoint(Vec3 pos) const = 0;
  virtual bool enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual Handle<Node> transform() const = 0;
  virtual float fieldOfView() const = 0;
  virtual float nearClipPlane() const = 0;
  virtual float farClipPlane() const = 0;
  virtual void SetFieldOfView(float /*degrees*/) {}
  virtual void SetNearClipPlane(float /*distance*/) {}
  virtual void SetFarClipPlane(float /*distance*/) {}
};

// A stereo rig, which answers for its left eye. Its lenses are fixed.
class VRCamera : public ICamera {
 public:
  explicit VRCamera(Node& vrRoot);

  Vec3 WorldToScreenPoint(Vec3 pos) const override;
  bool enabled() const override;
  void SetEnabled(bool enabled) override;
  Handle<Node> transform() const override { return _vrRoot; }
  float fieldOfView() const override;
  float nearClipPlane() const override;
  float farClipPlane() const override;

 private:
  Handle<Node> _vrRoot;
  Handle<Camera> _leftCamera;
};

}  // namespace Tessel
