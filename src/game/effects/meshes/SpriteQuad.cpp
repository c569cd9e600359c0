/*
 * Gives a renderer a quad for its sprite, replacing only a missing mesh or the stock unit quad,
 * and converts a sprite's pixel size to world units.
 */
#include "game/effects/meshes/SpriteQuad.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "game/map/view/meshes/BatchUtils.h"

namespace Tessel {

void UseSpriteQuad(MeshRenderer& renderer, const Sprite* sprite) {
  const Mesh* mesh = renderer.GetMesh().Get();
  if (!mesh || mesh == &Mesh::UnitQuad()) renderer.SetMesh(BatchUtils::GenerateQuad(sprite, /*forceCenter=*/false));
}

Vec2 SpriteSize(const Sprite& sprite) {
  return sprite.PixelSize() / sprite.PixelsPerUnit();
}

}  // namespace Tessel
