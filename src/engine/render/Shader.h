#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/PropertyBlock.h"
#include "engine/render/ShaderSource.h"

namespace engine {

class ShaderProgram;

// The passes and properties of a shader file (see docs/rendering.md). A pass is compiled when it is first drawn.
class Shader : public Asset {
 public:
  struct Property {
    PropertyId id;
    PropertyType type;
    Vec4 defaultValue;
    bool perRenderer;
  };

  // Find knows the shader from now on. A faulty text gives a logged error and a shader that draws nothing.
  static Ref<Shader> Parse(std::string_view text, const IncludeReader& readInclude = {});
  // A built-in or loaded shader; empty when there is none of that name.
  static Ref<Shader> Find(std::string_view name);

  // Values for the uniforms that shaders declare themselves.
  static PropertyBlock& Globals();
  // What shaders see as "_Time": seconds / 20, seconds, seconds * 2, seconds * 3.
  static Vec4 Time();
  // Shaders see it as the global "_DetailLevel" and may leave out finery below kFullDetail.
  static constexpr int kFullDetail = 200;
  static int DetailLevel();
  static void SetDetailLevel(int level);
  // A shader that declares `@keyword NAME` draws with NAME defined while it is switched on here.
  static void SetKeyword(std::string_view name, bool isOn);
  static bool IsKeywordOn(std::string_view name);

  explicit Shader(ShaderSource source);
  ~Shader() override;

  bool IsSupported() const { return !_source.passes.empty(); }
  int PassCount() const { return static_cast<int>(_source.passes.size()); }
  const std::vector<Property>& Properties() const { return _properties; }
  bool HasProperty(PropertyId id) const;

  const std::vector<ShaderKeyword>& Keywords() const { return _source.keywords; }
  // The program for the keywords switched on now, and for those in `batchKeywords`, a bit for each in their order.
  ShaderProgram& Program(int pass, size_t batchKeywords = 0);
  // The same, drawing only where it would draw opaque pixels.
  ShaderProgram& OpaqueOnlyProgram(int pass, size_t batchKeywords = 0);

 private:
  size_t KeywordCombination(size_t batchKeywords) const;

  ShaderSource _source;
  std::vector<Property> _properties;
  // For each pass, one program for each combination of keywords, the first keyword in the lowest bit.
  std::vector<std::vector<std::unique_ptr<ShaderProgram>>> _programs;
  std::vector<std::vector<std::unique_ptr<ShaderProgram>>> _opaqueOnlyPrograms;
};

}  // namespace engine
