#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class Painter;
class RawImage;
}  // namespace engine

namespace Tessel {

// Draws the main camera's picture over the image of the mesh beside it, into a texture that the UI can show. Shaders
// find the image as the global "_reflectionMap".
class SceneBackground : public Component {
 public:
  // Lasts until this is destroyed.
  void SetTargetRender(RawImage* target);
  const Ref<RenderTexture>& TargetRenderTexture() const { return _gameTexture; }
  void CopyScreenshot(RenderTexture* targetTexture) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void BeforeCamera(Camera& camera);
  void AfterCamera(Camera& camera, Painter& painter);

  Ref<RenderTexture> _bkgTexture;
  Ref<RenderTexture> _gameTexture;
  Ref<RenderTexture> _postTexture;
  Ref<Material> _renderGameMaterial;
  Ref<Material> _copyMaterial;
  Handle<Camera> _boundCamera;
};

}  // namespace Tessel
