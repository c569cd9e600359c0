#pragma once

#include "game/Prelude.h"

namespace engine {
class Material;
class Mesh;
class Renderer;
class Sprite;
class Texture;
}  // namespace engine

namespace Tessel {

// Lets many renderers share one mesh and one material, with their differences in property blocks.
class BatchUtils {
 public:
  static constexpr Color BASE_COLOR{1, 1, 1, 1};
  static constexpr Color TOP_COLOR{1, 1, 1, 0};

  // The shared unit quad that stands on its origin; empty without a sprite.
  static Ref<Mesh> GenerateQuad(const Sprite* sprite, bool forceCenter);
  static Ref<Mesh> GenerateQuad(Vec2 size, Vec2 pivot);
  // The one copy of a material for that main texture; empty without either.
  static Ref<Material> GenerateNeedMat(const Ref<Texture>& tex, const Ref<Material>& oriMat);
  // The UV width and height of a sprite, then the UV of its bottom left corner.
  static Vec4 GetSpreiteRect(const Sprite& sprite);
  // Lets the animation of one renderer's shader begin at this moment.
  static void StartShaderAnimation(Renderer& renderer);
};

}  // namespace Tessel
