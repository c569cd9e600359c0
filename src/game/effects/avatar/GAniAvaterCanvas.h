#pragma once

#include <optional>
#include <vector>

#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "game/effects/controllers/BaseCtrl.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace Tessel {

// Where the camera stands, in degrees around and above the model. It aims `yOffset` below the model's root.
struct AvatarView {
  float distance = 0;
  float rotate = 0;
  float upward = 0;
  float yOffset = 0;
};

// The blot under the model, in shares of the quad.
struct AvatarShadow {
  float posV = 0.2f;
  float sizeX = 0.2f;
  float sizeY = 0.2f;
  float transparent = 1;
};

// The quad of an avatar, with the camera and the texture behind it. It draws anew in every frame that it is on screen.
class GAniAvaterCanvas : public BaseCtrl {
 public:
  static constexpr int LAYER_AVATAR = 24;
  // The model's layer, which the scene's cameras must leave out.
  static constexpr int LAYER_ANIOBJ = 25;

  void init(std::vector<Handle<Renderer>> targetRenderers, int rwidth, int rheight, float fov, const AvatarView& view,
            Node& target, const AvatarShadow& shadow);

  int AvatarId() const { return _avatarId; }
  const Ref<RenderTexture>& RenderRt() const { return _avatarRenderTexture; }
  float Fov() const { return _fov; }
  void SetFov(float fov);
  // Takes effect right after the next render, which still draws at the old size.
  void SetTextureSize(int width, int height) { _newRenderSize = {width, height}; }
  void SetViewPosition(const AvatarView& view);
  void setTargetRenderer(std::vector<Handle<Renderer>> targetRenders);
  void SetShadowPropertys(const AvatarShadow& shadow);
  void OnModifyPropertys();
  void DoRender();

  void OnColorChange() override { OnModifyPropertys(); }
  void OnBecameVisible() override { _isVisible = true; }
  void OnBecameInvisible() override { _isVisible = false; }

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void BuildQuad();
  void BuildCamera();
  void BuildTexture();
  void BuildDrawList();

  static inline int _nextId = 1;

  int _avatarId = _nextId++;
  float _fov = 5;
  std::optional<glm::ivec2> _newRenderSize;
  AvatarShadow _shadow;
  Handle<MeshRenderer> _avatarMRenderer;
  Ref<Material> _avatarMat;
  Handle<Camera> _avatarCam;
  Ref<RenderTexture> _avatarRenderTexture;
  std::vector<Handle<Renderer>> _targetRenderers;
  Handle<Node> _cameraTarget;
  PropertyBlock _block;
  bool _isVisible = true;
  bool _isReady = false;
};

}  // namespace Tessel
