/*
 * Runs a frame and reads back or copies its images. RenderCameras clears the screen, renders the
 * cameras by rising depth and paints the overlay last, all between DrawPass::BeginFrame and
 * EndFrame. RenderFrame follows this with the visibility callbacks, while CaptureFrame reads the
 * screen instead.
 */
#include "engine/render/Rendering.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A copy, because hooks may switch cameras on and off.
const std::vector<Handle<Camera>>& CamerasInOrder() {
  // The list is reused, so a result holds only until the next call.
  static std::vector<Handle<Camera>> cameras;
  cameras.clear();
  for (const Handle<Camera>& camera : Camera::All()) {
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    const auto depthOf = [](const Handle<Camera>& other) { return other->Depth(); };
    // Goes in behind cameras of the same depth, so ties keep the order of Camera::All(). With
    // depths 0 and 1 listed, another 0 lands between them.
    cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, depthOf), camera);
  }
  return cameras;
}

void DrawOverlay() {
  const Vec2 size = DrawPass::SizeOf(nullptr);
  // One unit is one pixel, with the origin at the bottom left.
  DrawPass pass({.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y), .targetSize = size});
  Painter painter(pass.Queue());
  Guarded("Rendering::Overlay", [&] { Rendering::Overlay()(painter); });
  pass.Finish();
}

void RenderCameras(bool draw) {
  DrawPass::BeginFrame(draw);
  if (DrawPass::CanDraw()) DrawPass::Clear(nullptr, Color::Black());
  for (const Handle<Camera>& camera : CamerasInOrder()) {
    // Tested again, because the hooks of an earlier camera may have destroyed this one.
    if (camera) Guarded("Camera::Render", [&] { camera->Render(); });
  }
  if (DrawPass::CanDraw()) DrawOverlay();
  DrawPass::EndFrame();
}

Bitmap ReadPixels(RenderTexture* target) {
  const Vec2 size = DrawPass::SizeOf(target);
  Bitmap bitmap(ToInt(size.x), ToInt(size.y));
  if (!GpuObject::HasContext()) return bitmap;

  RenderTexture::SetTarget(target, size);
  glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  // GL delivers the bottom row first.
  bitmap.FlipVertically();
  return bitmap;
}

}  // namespace

void Rendering::RenderFrame(bool draw) {
  RenderCameras(draw);
  Renderer::ReportVisibility();
}

Bitmap Rendering::CaptureFrame() {
  RenderCameras(/*draw=*/true);
  Bitmap bitmap = ReadPixels(nullptr);
  // Blending can leave any alpha on the screen, which would make the picture see-through.
  for (Color32& pixel : bitmap.Pixels()) pixel.a = 255;
  return bitmap;
}

Bitmap Rendering::Capture(RenderTexture& texture) {
  Bitmap bitmap = ReadPixels(&texture);
  for (Color32& pixel : bitmap.Pixels()) {
    if (pixel.a == 0) continue;
    // Colours in the texture are multiplied by alpha, and this divides it out: 64 at alpha 128
    // becomes 127. The limit catches channels above their alpha, since 200 at alpha 100 would give
    // 510. Alpha 0 is skipped above, as it can't be divided by.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
  return bitmap;
}

void Rendering::Blit(Texture& source, RenderTexture* target, const Material* material, int pass) {
  static const Ref<Material> copy = Material::Create(Shader::Find("Blit/Copy"));
  // GL leaves the result undefined when a texture is read while it is being drawn into.
  if (!DrawPass::CanDraw() || &source == target) return;

  DrawPass blit({.target = target, .targetSize = DrawPass::SizeOf(target)});
  blit.Queue().Use(material ? *material : *copy, &source, nullptr, pass);
  // Clip space runs from -1 to 1, so the quad fits a target of any size.
  blit.Queue().AddQuad(MakeQuad({-1, -1}, {1, 1}));
  blit.Finish();
}

Signal<Camera&>& Rendering::BeforeCamera() {
  static Signal<Camera&> signal;
  return signal;
}

Signal<Camera&, Painter&>& Rendering::AfterCamera() {
  static Signal<Camera&, Painter&> signal;
  return signal;
}

Signal<Painter&>& Rendering::Overlay() {
  static Signal<Painter&> signal;
  return signal;
}

int Rendering::DrawCalls() {
  return DrawPass::DrawCallsThisFrame();
}

}  // namespace engine
