#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/PropertyBlock.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/Prelude.h"

namespace Tessel {

// Values that a template sets and only a shader reads. A field "m_Speed" or "_Speed" feeds the property "_Speed".
class ShaderParameters {
 public:
  using Value = std::variant<float, Color, Vec4, Ref<Texture>>;

  // NOLINTNEXTLINE(bugprone-exception-escape): only glm's copies, which never throw, are not marked so.
  struct Parameter {
    Parameter(std::string_view field, double number) : Parameter(field, Value(static_cast<float>(number))) {}
    Parameter(std::string_view field, Value value);
    Parameter(std::string_view field, Value value, PropertyId property);

    std::string_view field;
    Value value;
    PropertyId property;
  };

  ShaderParameters(std::initializer_list<Parameter> defaults) : _parameters(defaults) {}

  void Append(std::initializer_list<Parameter> more) { _parameters.insert(_parameters.end(), more); }
  void Describe(Fields& fields);
  // A texture that was not given is left out, so that the material's own shows.
  void WriteTo(PropertyBlock& block) const;

 private:
  std::vector<Parameter> _parameters;
};

// Seconds by which to shift a shader's clock, so that objects of one material run out of step.
float RandomTimeOffset();

}  // namespace Tessel
