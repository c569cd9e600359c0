#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
}

namespace Tessel {

// Remembers the UI cameras of a 3D scene. No scene has any yet, so every answer is empty.
class CameraManager {
 public:
  static Handle<Camera> GetUICameraByLayer(int /*layer*/) { return nullptr; }
  static Handle<Camera> GetCachedCamera();
  static Handle<Camera> GetCachedUICamera();
};

}  // namespace Tessel
