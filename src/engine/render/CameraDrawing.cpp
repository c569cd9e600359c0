// What a camera does in a frame: cull, sort, draw, then effects and hooks.
#include <algorithm>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A drawable may leave its own space or clip behind, so each starts from a reset queue. The reset
// also drops the chosen state, so a drawable must call `Use` before what it adds is kept.
void DrawGuarded(Drawable& drawable, DrawQueue& queue) {
  queue.ResetSpaceAndClip();
  Guarded("Drawable::Draw", [&] { drawable.Draw(queue); });
}

}  // namespace

// Culls even when nothing can be drawn, so the frustum and the list of what is seen still follow
// the camera.
void Camera::Render() {
  if (!DrawPass::CanDraw()) return Cull();

  // Hooks, drawables and effects may let go of this camera; the reference keeps it alive to the
  // end of the call.
  const Ref<Camera> keepAlive = this;
  // Runs before culling, so what the hook moves or changes still counts in this picture.
  Guarded("Rendering::BeforeCamera", [&] { Rendering::BeforeCamera()(*this); });
  Cull();
  SortSeen();
  DrawThroughEffects();
  if (_drawList) DrawAttachedList();
  PaintAfterwards();
}

void Camera::Cull() {
  _seen.clear();
  // With an empty mask the frustum keeps its earlier value.
  if (_cullingMask == 0) return;

  const Mat4 view = ViewMatrix();
  // Set before the loop, as `IsSeenBy` is handed this camera and can ask for its frustum.
  _frustum = Frustum(ProjectionMatrix() * view);
  for (Drawable* drawable : Drawable::All()) {
    if (!drawable->IsSeenBy(*this)) continue;

    const float viewZ = (view * drawable->GetNode().LocalToWorld()[3]).z;
    // NaN compares false with everything and would break the order that sorting relies on, so it
    // becomes 0.
    _seen.push_back({drawable->GetSortingLayer().Rank(), drawable->SortingOrder(), std::isnan(viewZ) ? 0 : viewZ,
                     drawable->Serial(), drawable});
  }
}

void Camera::SortSeen() {
  // View z is negative in front of the camera, so ascending order draws the farthest first: -20
  // comes before -5. The serial settles ties, so equal drawables do not swap places between
  // frames.
  std::ranges::sort(_seen, {}, [](const Sorted& a) { return std::tie(a.layer, a.order, a.viewZ, a.serial); });
}

View Camera::ViewOnto(RenderTexture* target) const {
  return {.viewProjection = ProjectionMatrix() * ViewMatrix(),
          .target = target,
          .targetSize = DrawPass::SizeOf(target),
          .replacementShader = _replacementShader,
          .invertCulling = _invertCulling,
          .clearDepth = true};
}

void Camera::DrawSeen(RenderTexture* target) {
  if (_clearsColor) DrawPass::Clear(target, _background);

  DrawPass pass(ViewOnto(target));
  for (const Sorted& seen : _seen) {
    // Tested again here, since drawing one may have destroyed a later one.
    if (seen.drawable) DrawGuarded(*seen.drawable, pass.Queue());
  }
  pass.Finish();
}

void Camera::DrawThroughEffects() {
  // The effects are gathered before any runs, so one that changes the node's components does not
  // disturb the loop.
  _effects.clear();
  for (const Ref<Component>& component : GetNode().Components()) {
    auto* effect = dynamic_cast<CameraEffect*>(component.Get());
    if (effect && effect->IsActiveAndEnabled()) _effects.emplace_back(effect);
  }
  if (_effects.empty()) return DrawSeen(_target.Get());

  const glm::ivec2 size = PixelSize();
  Ref<RenderTexture> source = RenderTexture::TakeTemporary(size.x, size.y, /*withDepth=*/true);
  // A camera that does not clear draws over what is there, so the scene's texture must first hold
  // the target's picture.
  if (!_clearsColor) DrawPass::Copy(_target.Get(), *source);
  DrawSeen(source.Get());

  for (const Handle<CameraEffect>& effect : _effects) {
    const bool isLast = &effect == &_effects.back();
    // With two effects, the first reads the scene and writes a temporary texture, and the second
    // reads that and writes the real target.
    const Ref<RenderTexture> result = isLast ? _target : RenderTexture::TakeTemporary(size.x, size.y);
    Guarded("CameraEffect::OnRenderImage", [&] { effect->OnRenderImage(*source, result.Get()); });
    // The texture just read goes back and the result becomes the next source. After the last
    // effect the source is `_target`, which is not returned.
    RenderTexture::ReturnTemporary(std::exchange(source, result));
  }
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): the caller tests that there is a list.
void Camera::DrawAttachedList() {
  // Cleared whatever `_clearsColor` says. The view keeps the camera's own aspect, so a target of
  // another shape shows a stretched picture.
  DrawPass::Clear(_drawList->target.Get(), _drawList->background);

  DrawPass pass(ViewOnto(_drawList->target.Get()));
  for (const Handle<Renderer>& renderer : _drawList->renderers) {
    if (renderer) DrawGuarded(*renderer, pass.Queue());
  }
  pass.Finish();
}
// NOLINTEND(bugprone-unchecked-optional-access)

void Camera::PaintAfterwards() {
  if (Rendering::AfterCamera().IsEmpty()) return;

  DrawPass pass({.viewProjection = ProjectionMatrix() * ViewMatrix(), .targetSize = PixelSize()});
  Painter painter(pass.Queue());
  Guarded("Rendering::AfterCamera", [&] { Rendering::AfterCamera()(*this, painter); });
  // The target is read after the hook, so one that the hook sets is used. This must come before
  // `Finish`, which sends the triangles.
  pass.Queue().Redirect(_target, PixelSize());
  pass.Finish();
}

}  // namespace engine
