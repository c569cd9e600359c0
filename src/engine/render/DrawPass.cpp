/*
 * Lends draw queues to passes and keeps the frame's drawing switch and draw call count. A pass
 * takes the next queue when built, sends its triangles in `Finish` and gives the queue back when
 * destroyed. The queues in use are only counted, so passes must end in the reverse order of their
 * start.
 */
#include "engine/render/DrawPass.h"

#include <GLES3/gl3.h>

#include <deque>

#include "engine/device/Screen.h"

namespace engine {
namespace {

bool isDrawing = true;
int drawCalls = 0;
size_t queuesInUse = 0;

// A deque keeps references to its elements valid as it grows at the end; outer passes hold such
// references while a nested one adds a queue.
DrawQueue& NextQueue() {
  static std::deque<DrawQueue> queues;
  if (queuesInUse == queues.size()) queues.emplace_back();
  return queues[queuesInUse++];
}

}  // namespace

bool DrawPass::CanDraw() {
  return isDrawing && GpuObject::HasContext();
}

// A frame that is only culled keeps the count of the last drawn one.
void DrawPass::BeginFrame(bool draw) {
  isDrawing = draw;
  if (draw) drawCalls = 0;
}

void DrawPass::EndFrame() {
  isDrawing = true;
}

int DrawPass::DrawCallsThisFrame() {
  return drawCalls;
}

Vec2 DrawPass::SizeOf(const RenderTexture* target) {
  return target ? target->Size() : glm::max(Screen::Size(), 1.0f);
}

void DrawPass::Clear(RenderTexture* target, Color color) {
  RenderTexture::SetTarget(target, SizeOf(target));
  // Targets hold premultiplied color: red at alpha 0.5 is cleared to (0.5, 0, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void DrawPass::Copy(RenderTexture* source, RenderTexture& target) {
  GLint sourceFramebuffer = 0;
  RenderTexture::SetTarget(source, target.Size());
  // Asked for while the source is still bound, because setting the target next replaces that
  // binding.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &sourceFramebuffer);

  RenderTexture::SetTarget(&target, target.Size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sourceFramebuffer);
  glBlitFramebuffer(0, 0, target.Width(), target.Height(), 0, 0, target.Width(), target.Height(), GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

DrawPass::DrawPass(View view) : _queue(NextQueue()) {
  _queue.Begin(std::move(view));
}

DrawPass::~DrawPass() {
  --queuesInUse;
}

void DrawPass::Finish() {
  drawCalls += _queue.Flush();
}

}  // namespace engine
