/*
 * Keeps a list of named values that serves two sides: Describe offers each one under its field
 * name so that it can be set, and WriteTo puts it into a property block under its shader name. The
 * variant's type picks the matching setter.
 */
#include "game/effects/controllers/ShaderParameters.h"

#include "game/framework/util/MathUtils.h"

namespace Tessel {
namespace {

constexpr float kLongestTimeOffset = 10;

struct Writer {
  void operator()(float number) const { block.SetFloat(property, number); }
  void operator()(const Color& color) const { block.SetColor(property, color); }
  void operator()(const Vec4& vector) const { block.SetVector(property, vector); }
  void operator()(const Ref<Texture>& texture) const {
    if (texture) block.SetTexture(property, texture);
  }

  PropertyBlock& block;
  PropertyId property;
};

}  // namespace

// Only the "m" is cut, so "m_Speed" becomes "_Speed"; names without the "m_" prefix are used
// unchanged.
ShaderParameters::Parameter::Parameter(std::string_view field, Value value)
    : Parameter(field, std::move(value), field.starts_with("m_") ? field.substr(1) : field) {}

// The field name is held as a view, so its text must outlive the parameter, as a string literal
// does.
ShaderParameters::Parameter::Parameter(std::string_view field, Value value, PropertyId property)
    : field(field), value(std::move(value)), property(property) {}

void ShaderParameters::Describe(Fields& fields) {
  for (Parameter& parameter : _parameters) {
    std::visit([&](auto& value) { fields.Add(parameter.field, value); }, parameter.value);
  }
}

void ShaderParameters::WriteTo(PropertyBlock& block) const {
  for (const Parameter& parameter : _parameters) std::visit(Writer{block, parameter.property}, parameter.value);
}

float RandomTimeOffset() {
  return MathUtils::RandomValue() * kLongestTimeOffset;
}

}  // namespace Tessel
