#pragma once

#include "engine/render/DrawQueue.h"

namespace engine {

// Immediate drawing for overlays: in world space after a camera, in screen pixels after all of them.
class Painter {
 public:
  explicit Painter(DrawQueue& queue) : _queue(queue) {}

  // For the lines and quads that follow. Null gives plain vertex colours, as at the start.
  void SetMaterial(Ref<Material> material) { _material = std::move(material); }

  // As thin on screen at any zoom.
  void DrawLine(Vec3 from, Vec3 to, Color color);
  // The corners in order around the quad.
  void DrawQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  void DrawTexture(const Rect& rect, Texture& texture, Color tint = Color::White());

 private:
  DrawQueue& _queue;
  Ref<Material> _material;
};

}  // namespace engine
