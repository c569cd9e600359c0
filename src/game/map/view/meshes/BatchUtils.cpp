/*
 * Builds the quads, materials and property values with which renderers share their resources. The
 * unit quad and the material copies stay in static storage, so a change to one shows wherever it
 * is used.
 */
#include "game/map/view/meshes/BatchUtils.h"

#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Tessel {

Ref<Mesh> BatchUtils::GenerateQuad(const Sprite* sprite, bool) {
  static const Ref<Mesh> shared = GenerateQuad({1, 1}, {0.5f, 0});
  return sprite ? shared : nullptr;
}

Ref<Mesh> BatchUtils::GenerateQuad(Vec2 size, Vec2 pivot) {
  const Vec2 uvs[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  std::vector<Vec3> corners;
  // For the unit quad with pivot (0.5, 0), UV (1, 1) lands at (0.5, 1) and UV (0, 0) at (-0.5, 0).
  for (const Vec2 uv : uvs) corners.emplace_back(size * uv - size * pivot, 0);

  auto quad = MakeRef<Mesh>();
  quad->SetName("sp_mesh");
  quad->SetPositions(corners);
  quad->SetUvs(uvs);
  // In the order of `uvs`: the first and last corners are the top ones, with alpha 0.
  quad->SetColors(std::array{TOP_COLOR, BASE_COLOR, BASE_COLOR, TOP_COLOR});
  quad->SetTriangles(std::array{0, 1, 2, 2, 3, 0});
  return quad;
}

Ref<Material> BatchUtils::GenerateNeedMat(const Ref<Texture>& tex, const Ref<Material>& oriMat) {
  // The keys are references too, so the original materials and textures live as long as the cache.
  static std::unordered_map<Ref<Material>, std::unordered_map<Ref<Texture>, Ref<Material>>> Dict_TexMatDic;
  if (!tex || !oriMat) return nullptr;

  Ref<Material>& copy = Dict_TexMatDic[oriMat][tex];
  if (!copy) {
    copy = oriMat->Copy();
    copy->SetMainTexture(tex);
  }
  return copy;
}

Vec4 BatchUtils::GetSpreiteRect(const Sprite& sprite) {
  return {sprite.UvMax() - sprite.UvMin(), sprite.UvMin()};
}

void BatchUtils::StartShaderAnimation(Renderer& renderer) {
  // Starts from the renderer's current block to keep the values already set there.
  PropertyBlock block = renderer.GetPropertyBlock();
  block.SetFloat("_TimeOffset", Shader::Time().y);
  renderer.SetPropertyBlock(block);
}

}  // namespace Tessel
