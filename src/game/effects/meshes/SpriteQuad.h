#pragma once

#include "game/Prelude.h"

namespace engine {
class MeshRenderer;
class Node;
class Sprite;
}  // namespace engine

namespace Tessel {

// For the controllers that show a sprite on the shared unit quad.

// Gives the renderer that quad, unless its template gave it a mesh.
void UseSpriteQuad(MeshRenderer& renderer, const Sprite* sprite);
// In world units.
Vec2 SpriteSize(const Sprite& sprite);

}  // namespace Tessel
