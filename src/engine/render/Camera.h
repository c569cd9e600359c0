#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace engine {

class Drawable;
class Renderer;
struct View;

// Put on a camera's node, it reworks that camera's finished picture. Several run in component order.
class CameraEffect : public Component {
 public:
  // Must fill `target` (null for the screen), usually by `Rendering::Blit`.
  virtual void OnRenderImage(RenderTexture& source, RenderTexture* target) = 0;
};

// Renderers that a camera draws into a texture of their own after its scene, whatever their layers.
struct DrawList {
  Ref<RenderTexture> target;
  Color background = Color::Clear();
  std::vector<Handle<Renderer>> renderers;
};

// Looks along its node's +z. Enabled cameras draw every frame, lowest depth first; a disabled one draws on `Render`.
class Camera : public Component {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr std::string_view kMainTag = "MainCamera";

  // The first enabled camera whose node has `kMainTag`.
  static Handle<Camera> Main();
  // Every camera that has been active, enabled or not.
  static const std::vector<Handle<Camera>>& All();

  void Render();

  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  // Bit n lets it see nodes of layer n.
  int CullingMask() const { return _cullingMask; }
  void SetCullingMask(int mask) { _cullingMask = mask; }
  bool SeesLayer(int layer) const { return _cullingMask >> layer & 1; }
  // A camera that does not clear draws over what is there. Depth is always cleared.
  void SetClearsColor(bool clears) { _clearsColor = clears; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color color) { _background = color; }
  // Empty for the screen.
  const Ref<RenderTexture>& TargetTexture() const { return _target; }
  void SetTargetTexture(Ref<RenderTexture> target) { _target = std::move(target); }

  bool IsOrthographic() const { return _isOrthographic; }
  void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
  // Half the visible height, in world units.
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearPlane() const { return _near; }
  void SetNearPlane(float distance) { _near = distance; }
  float FarPlane() const { return _far; }
  void SetFarPlane(float distance) { _far = distance; }
  // Width over height. Follows the target until it is set.
  float Aspect() const;
  void SetAspect(std::optional<float> aspect) { _aspect = aspect; }
  Vec2 PixelSize() const;

  // World to view space, in which the camera looks along -z. A matrix that is set replaces the computed one.
  Mat4 ViewMatrix() const;
  void SetViewMatrix(std::optional<Mat4> matrix) { _viewMatrix = std::move(matrix); }
  Mat4 ProjectionMatrix() const;
  void SetProjectionMatrix(std::optional<Mat4> matrix) { _projectionMatrix = std::move(matrix); }

  // Screen points are pixels and viewport points 0..1, both from the bottom left; z is the distance along the view.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0)); }
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  void SetReplacementShader(Ref<Shader> shader) { _replacementShader = std::move(shader); }
  // For a mirrored view, which turns the winding of every face.
  void SetInvertCulling(bool invert) { _invertCulling = invert; }
  void SetDrawList(std::optional<DrawList> list) { _drawList = std::move(list); }

  // As of the latest `Render`.
  const Frustum& GetFrustum() const { return _frustum; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct Sorted {
    int layer;
    int order;
    float viewZ;
    uint32_t serial;
    Handle<Drawable> drawable;
  };

  void Cull();
  void SortSeen();
  void DrawSeen(RenderTexture* target);
  void DrawThroughEffects();
  void DrawAttachedList();
  void PaintAfterwards();
  View ViewOnto(RenderTexture* target) const;

  float _depth = 0;
  int _cullingMask = kAllLayers;
  bool _clearsColor = true;
  Color _background = Color::Black();
  Ref<RenderTexture> _target;

  bool _isOrthographic = true;
  float _size = 5;
  float _fieldOfView = 60;
  float _near = 0.3f;
  float _far = 1000;
  std::optional<float> _aspect;
  std::optional<Mat4> _viewMatrix;
  std::optional<Mat4> _projectionMatrix;

  Ref<Shader> _replacementShader;
  bool _invertCulling = false;
  std::optional<DrawList> _drawList;

  Frustum _frustum;
  std::vector<Sorted> _seen;
  std::vector<Handle<CameraEffect>> _effects;
};

}  // namespace engine
