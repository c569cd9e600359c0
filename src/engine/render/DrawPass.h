#pragma once

#include "engine/render/DrawQueue.h"

namespace engine {

// Lends a queue for one stretch of drawing. Passes nest, as a hook may blit or render another camera.
class DrawPass {
 public:
  // False without a GL context, and within a frame that is only culled.
  static bool CanDraw();
  static void BeginFrame(bool draw);
  static void EndFrame();
  static int DrawCallsThisFrame();

  // The size of a target, or for null of the screen.
  static Vec2 SizeOf(const RenderTexture* target);
  static void Clear(RenderTexture* target, Color color);
  // Both must have the same size.
  static void Copy(RenderTexture* source, RenderTexture& target);

  explicit DrawPass(View view);
  DrawPass(const DrawPass&) = delete;
  DrawPass& operator=(const DrawPass&) = delete;
  ~DrawPass();

  DrawQueue& Queue() { return _queue; }
  void Finish();

 private:
  DrawQueue& _queue;
};

}  // namespace engine
