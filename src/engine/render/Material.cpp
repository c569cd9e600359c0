/*
 * Builds materials from a shader, from text or by copying another. In a text, the first line that
 * is not blank or a comment must name the shader, and each later line sets a property which that
 * shader must have. A std::runtime_error on the way is logged and gives a material without a
 * shader.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/WordReader.h"

namespace engine {
namespace {

Ref<Material> ReadShaderLine(WordReader& line) {
  if (!line.Accept("shader")) line.Fail("the shader must come first");

  const Ref<Shader> shader = Shader::Find(line.Rest());
  if (!shader) line.Fail("no such shader");
  return Material::Create(shader);
}

void ReadValueLine(WordReader& line, Material& material, const Material::TextureFinder& findTexture) {
  // Floats, vectors and colours all end up as a Vec4, so only textures need telling apart.
  const bool isTexture = line.Choice<bool>({{"float", false}, {"vector", false}, {"color", false}, {"texture", true}});
  const PropertyId id = line.Word();
  if (!material.HasProperty(id)) line.Fail("the shader has no such property");
  if (!line.Accept("=")) line.Fail("= is missing");

  if (isTexture) {
    const Ref<Texture> texture = findTexture ? findTexture(line.Rest()) : nullptr;
    if (!texture) line.Fail("no such texture");
    material.SetTexture(id, texture);
    return;
  }
  const auto [x, y, z, w] = line.Numbers();
  if (!line.AtEnd()) line.Fail("a number is expected");
  material.SetVector(id, {x, y, z, w});
}

// The shared materials below keep the result of their first call, so the shader must be findable
// by then.
Ref<Material> Builtin(std::string_view shaderName) {
  return Material::Create(Shader::Find(shaderName));
}

}  // namespace

Material::Material(Ref<Shader> shader) : _shader(std::move(shader)) {
  if (!_shader) return;

  SetName(_shader->Name());
  for (const Shader::Property& property : _shader->Properties()) {
    // Textures get no default here and stay unset in the block.
    if (property.type != PropertyType::Texture) SetVector(property.id, property.defaultValue);
  }
}

Ref<Material> Material::Create(Ref<Shader> shader) {
  return MakeRef<Material>(std::move(shader));
}

Ref<Material> Material::Parse(std::string_view text, const TextureFinder& findTexture) {
  try {
    // Stays null until the shader line is read, which is how the loop tells the two kinds of line
    // apart.
    Ref<Material> material;
    for (WordReader& line : WordReader::Lines(text)) {
      if (line.IsBlankOrComment()) continue;
      if (material) {
        ReadValueLine(line, *material, findTexture);
      } else {
        material = ReadShaderLine(line);
      }
    }
    if (!material) throw std::runtime_error("it names no shader");
    return material;
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("Damaged material: {}", error.what()));
    return Create(nullptr);
  }
}

Material& Material::DefaultSprite() {
  static const Ref<Material> material = Builtin("Sprites/Default");
  return *material;
}

Material& Material::DefaultUi() {
  static const Ref<Material> material = Builtin("UI/Default");
  return *material;
}

Material& Material::DefaultModel() {
  static const Ref<Material> material = Builtin("Model/Default");
  return *material;
}

Material& Material::PlainColor() {
  static const Ref<Material> material = Builtin("Plain/Color");
  return *material;
}

Ref<Material> Material::Copy() const {
  Ref<Material> copy = Create(_shader);
  copy->SetName(Name());
  // Assigns only the property values, over the defaults that Create has just set. The cast keeps
  // the shader and the name out of it.
  static_cast<PropertyBlock&>(*copy) = *this;
  return copy;
}

}  // namespace engine
