/*
 * Draws a sprite as one coloured quad and reports matching bounds, both mirrored around the pivot
 * through FlipScale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentType<SpriteRenderer> kType("SpriteRenderer");

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.Add("color", _color);
  fields.Add("flipX", _flipX);
  fields.Add("flipY", _flipY);
}

Bounds SpriteRenderer::LocalBounds() const {
  if (!_sprite) return {};

  const Bounds& bounds = _sprite->GetBounds();
  if (!_flipX && !_flipY) return bounds;
  // Only the centre is mirrored, so the size stays positive. Bounds from -1 to 3 on a flipped axis
  // have their centre moved from 1 to -1 and become -3 to 1.
  return Bounds::FromCenter(bounds.Center() * FlipScale(), bounds.Size());
}

void SpriteRenderer::DrawSurface(DrawQueue& queue, const Surface& surface) {
  if (!_sprite || _color.a <= 0) return;

  Quad quad = _sprite->MakeQuad(_color);
  for (Vertex& corner : quad) corner.position *= FlipScale();
  queue.Use(surface.material, _sprite->GetTexture().Get(), &surface.block);
  queue.AddQuad(quad, &GetNode().LocalToWorld());
}

}  // namespace engine
