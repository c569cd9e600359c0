#pragma once

#include <utility>
#include <vector>

#include "engine/render/PropertyId.h"
#include "engine/render/Texture.h"

namespace engine {

// Shader values by name: a renderer's overrides, a material's values, or the globals. Floats, vectors and colours are
// the same four numbers, stored unconverted. What was never set reads as zero.
class PropertyBlock {
 public:
  void Clear();
  bool IsEmpty() const { return _vectors.empty() && _textures.empty() && _matrices.empty(); }

  void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
  void SetColor(PropertyId id, const Color& value) { SetVector(id, value.ToVec4()); }
  void SetVector(PropertyId id, const Vec4& value);
  void SetTexture(PropertyId id, Ref<Texture> texture);
  // Shaders take matrices only from the globals.
  void SetMatrix(PropertyId id, const Mat4& value);

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Color GetColor(PropertyId id) const;
  Vec4 GetVector(PropertyId id) const;
  Ref<Texture> GetTexture(PropertyId id) const { return FindTexture(id); }

  const Vec4* FindVector(PropertyId id) const;
  Texture* FindTexture(PropertyId id) const;
  const Mat4* FindMatrix(PropertyId id) const;

 private:
  std::vector<std::pair<PropertyId, Vec4>> _vectors;
  std::vector<std::pair<PropertyId, Ref<Texture>>> _textures;
  std::vector<std::pair<PropertyId, Mat4>> _matrices;
};

}  // namespace engine
