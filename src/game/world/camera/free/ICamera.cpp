/*
 * Forwards the camera interface to a stereo rig. Switching on and off acts on the rig's root node,
 * while projection and lens values come from the left eye's camera, which the constructor looks up
 * by its node name.
 */
#include "game/world/camera/free/ICamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Tessel {

VRCamera::VRCamera(Node& vrRoot) : _vrRoot(&vrRoot), _leftCamera(vrRoot.Find("VRCameraLeft")->GetComponent<Camera>()) {}

Vec3 VRCamera::WorldToScreenPoint(Vec3 pos) const {
  return _leftCamera->WorldToScreenPoint(pos);
}

bool VRCamera::enabled() const {
  return _vrRoot->IsActiveSelf();
}

void VRCamera::SetEnabled(bool enabled) {
  _vrRoot->SetActive(enabled);
}

float VRCamera::fieldOfView() const {
  return _leftCamera->FieldOfView();
}

float VRCamera::nearClipPlane() const {
  return _leftCamera->NearPlane();
}

float VRCamera::farClipPlane() const {
  return _leftCamera->FarPlane();
}

}  // namespace Tessel
