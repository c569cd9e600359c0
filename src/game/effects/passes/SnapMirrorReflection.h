#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/Prelude.h"

namespace Tessel {

// Now and then draws the scene as mirrored in the plane that its node faces out of, and publishes the picture for
// water shaders as the global "_ReflectionTex".
class SnapMirrorReflection : public Component {
 public:
  void Describe(Fields& fields) override;

  int m_TextureSize = 256;
  float m_ClipPlaneOffset = 0.07f;
  float m_ReflectMaxDistance = 1.5f;
  Color m_ReflectBackgroundColor = Color::Grey();
  int m_ReflectLayers = Camera::kAllLayers;

 private:
  void OnLateUpdate() override;
  void OnDisable() override;
  void CreateMirrorObjects();
  void Aim(const Camera& main) const;
  void RenderAndPublish() const;

  Handle<Camera> m_ReflectionCamera;
  Ref<RenderTexture> m_ReflectionTexture;
  int _snapDelay = 10;  // Frames.
};

}  // namespace Tessel
