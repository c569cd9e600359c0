#pragma once

#include <array>

#include "game/world/camera/free/ICameraController.h"

namespace Tessel {

// One controller for each mode, of which one is active. Binding it to a camera is up to the caller.
class CameraControllerManager {
 public:
  void RegCameraController(CameraMode mode, Ref<ICameraController> controller);
  void ChangeCameraMode(CameraMode mode);

  CameraMode ActiveMode() const { return _activeMode; }
  Ref<ICameraController> ActiveCamera() const { return _activeCameraController; }

 private:
  std::array<Ref<ICameraController>, static_cast<size_t>(CameraMode::MODE_NONE)> _cameraControllers;
  CameraMode _activeMode = CameraMode::MODE_NONE;
  Ref<ICameraController> _activeCameraController;
};

}  // namespace Tessel
