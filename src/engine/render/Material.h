#pragma once

#include <functional>
#include <string_view>

#include "engine/render/Shader.h"

namespace engine {

// A shader with values for its properties. They start at the shader's defaults.
class Material : public Asset, public PropertyBlock {
 public:
  using TextureFinder = std::function<Ref<Texture>(std::string_view key)>;

  // Without a shader it draws nothing.
  static Ref<Material> Create(Ref<Shader> shader);
  // From a material file (see docs/rendering.md), whose shader must be loaded. A faulty text gives a logged error and
  // a material that draws nothing.
  static Ref<Material> Parse(std::string_view text, const TextureFinder& findTexture = {});

  // Shared materials of the built-in shaders; copy one before changing it.
  static Material& DefaultSprite();
  static Material& DefaultUi();
  static Material& DefaultModel();
  static Material& PlainColor();

  explicit Material(Ref<Shader> shader);

  // The copy has the same name.
  Ref<Material> Copy() const;

  const Ref<Shader>& GetShader() const { return _shader; }
  bool HasProperty(PropertyId id) const { return _shader && _shader->HasProperty(id); }

  Ref<Texture> MainTexture() const { return GetTexture(PropertyId::MainTexture()); }
  void SetMainTexture(Ref<Texture> texture) { SetTexture(PropertyId::MainTexture(), std::move(texture)); }

 private:
  Ref<Shader> _shader;
};

}  // namespace engine
