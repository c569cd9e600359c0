/*
 * Keeps one controller per mode and, on a switch, detaches the old one from its camera and follow
 * target.
 */
#include "game/world/camera/free/CameraControllerManager.h"

namespace Tessel {

void CameraControllerManager::RegCameraController(CameraMode mode, Ref<ICameraController> controller) {
  const auto slot = static_cast<size_t>(mode);
  if (slot < _cameraControllers.size()) _cameraControllers[slot] = std::move(controller);
}

void CameraControllerManager::ChangeCameraMode(CameraMode mode) {
  if (mode == _activeMode) return;

  if (const Ref<ICameraController> previous = std::exchange(_activeCameraController, nullptr)) {
    previous->BindCamera(nullptr);
    previous->InitFollow(nullptr);
  }
  // Set before the range check, so a mode without a slot leaves no controller active.
  _activeMode = CameraMode::MODE_NONE;

  const auto slot = static_cast<size_t>(mode);
  if (slot >= _cameraControllers.size()) return;
  _activeMode = mode;
  _activeCameraController = _cameraControllers[slot];
}

}  // namespace Tessel
