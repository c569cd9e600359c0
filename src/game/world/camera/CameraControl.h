#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Tessel {

class GameWorldInput;

// Moves and zooms the map camera.
// TODO(world/camera)
class CameraControl : public Object {
 public:
  struct ViewSize {
    float widthMin;
    float widthMax;
    float heightMin;
    float heightMax;
    float sizeMin;
    float sizeMax;
  };
  static CameraControl& GetIns() {
    static CameraControl instance;
    return instance;
  }
  void Init(GameWorldInput& input) {}
  void BindCamera(Camera* camera) {}
  void SetViewSize(const ViewSize& size) {}
  void Dispose() {}
  void OnLateUpdate() {}
  void ViewTarget(Node* target, float seconds, float endSize) {}
  void ViewPosition(Vec3 position, float seconds, float endSize) {}
  void ViewPositionOffSet(Vec3 offset, float seconds, float endSize) {}
  bool IsOperating() const { return false; }
  bool isDirty() const { return false; }
};

}  // namespace Tessel
