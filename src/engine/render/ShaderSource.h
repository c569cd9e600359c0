#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BlendMode { None, Alpha, Additive, Multiply };
enum class DepthMode { Off, Test, Write };
enum class CullMode { None, Back, Front };
enum class PropertyType { Float, Vector, Texture };

// A value that materials and property blocks can set.
struct ShaderProperty {
  std::string name;
  PropertyType type = PropertyType::Float;
  std::array<float, 4> defaultValue{};  // for a texture, the colour seen while none is set
  bool perRenderer = false;             // travels with the vertices, so differing values do not split a batch
};

struct PassState {
  BlendMode blend = BlendMode::Alpha;
  DepthMode depth = DepthMode::Off;
  CullMode cull = CullMode::None;
  // Where it draws opaque pixels, whatever was drawn before it is left out, for the same picture at less cost.
  bool covers = false;
};

// A name that the code may test with #ifdef. A keyword with a property is on for a batch in which that per-renderer
// property is not zero for every renderer; one without is switched on for all by `Shader::SetKeyword`.
struct ShaderKeyword {
  std::string name;
  std::string property;
  int perRendererIndex = -1;  // among the per-renderer properties, in their order

  bool operator==(const ShaderKeyword&) const = default;
};

// One pass, with both stages as complete GLSL programs.
struct ShaderPass {
  PassState state;
  std::string vertex;
  std::string fragment;
};

// Gives the text of an included file, or nothing when there is none of that name.
using IncludeReader = std::function<std::optional<std::string>(std::string_view name)>;

// A shader file taken apart. docs/rendering.md describes the form.
struct ShaderSource {
  static constexpr int kMaxPerRendererProperties = 8;
  static constexpr int kFirstPerRendererLocation = 3;
  static constexpr int kMaxKeywords = 4;

  // Throws std::runtime_error, saying what is wrong.
  static ShaderSource Parse(std::string_view text, const IncludeReader& readInclude = {});
  // The text with each `#include "name"` replaced by that file, once. Throws when a file is missing.
  static std::string ExpandIncludes(std::string_view text, const IncludeReader& readInclude);
  // A program's text with these names defined.
  static std::string WithDefines(const std::string& program, const std::vector<std::string>& names);
  // A fragment program that draws only where the given one is opaque, and there as it does.
  static std::string OpaqueOnly(const std::string& fragment);

  std::string name;
  std::vector<ShaderProperty> properties;
  // Each pass is compiled once for every combination of these, with the ones switched on defined.
  std::vector<ShaderKeyword> keywords;
  std::vector<ShaderPass> passes;
};

}  // namespace engine
