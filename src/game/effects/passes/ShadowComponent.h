#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Tessel {

// A projected shadow: a camera looks at the casters, and a plane on the ground shows the outline of what it sees.
class ShadowComponent {
 public:
  ShadowComponent();

  // Where the light stands, relative to the shadow.
  void SetCastPosition(float x, float y, float z);
  // Takes the number of the one layer that casts.
  void SetCullingMask(int value) { _camera->SetCullingMask(1 << (value & 31)); }
  void SetIntensity(float value) { _material->SetFloat("_Intensity", value); }

  Vec3 Position() const { return _shadowNode->Position(); }
  void SetPosition(Vec3 position) { _shadowNode->SetPosition(position); }
  void SetUp(Vec3 up) { _shadowNode->SetRotation(Quat(Vec3(0, 1, 0), Normalized(up))); }

  void Update(int64_t time, int delta);
  void Dispose() {}

 private:
  Handle<Node> _shadowNode;
  Handle<Node> _planeNode;
  Handle<Camera> _camera;
  Ref<Material> _material;
};

}  // namespace Tessel
