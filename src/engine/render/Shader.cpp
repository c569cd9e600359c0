/*
 * Keeps shaders by name along with the global values and keywords they share, and picks the
 * program for a draw. The constructor makes the programs for every pass and keyword combination,
 * and KeywordCombination later works out the index of the one to use. Both give the keyword at
 * position i the bit i, so they have to change together.
 */
#include "engine/render/Shader.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

constexpr const char* kDetailLevel = "_DetailLevel";

// Shaders are few and small, so they stay for the whole run and a name keeps working after its bundle is unloaded.
std::map<std::string, Ref<Shader>, std::less<>>& Library() {
  // Built on first use. The built-in texts go straight to ShaderSource::Parse, because
  // Shader::Parse calls Library() and would enter this initialisation a second time.
  static auto library = [] {
    std::map<std::string, Ref<Shader>, std::less<>> builtins;
    for (const std::string_view text : BuiltinShaderTexts()) {
      const Ref<Shader> shader = MakeRef<Shader>(ShaderSource::Parse(text));
      builtins[shader->Name()] = shader;
    }
    return builtins;
  }();
  return library;
}

std::set<std::string, std::less<>>& KeywordsOn() {
  static std::set<std::string, std::less<>> keywords;
  return keywords;
}

}  // namespace

Shader::Shader(ShaderSource source) : _source(std::move(source)) {
  SetName(_source.name);
  for (const ShaderProperty& property : _source.properties) {
    const auto [x, y, z, w] = property.defaultValue;
    _properties.push_back({property.name, property.type, {x, y, z, w}, property.perRenderer});
  }
  // Each keyword doubles the number: three give 8 combinations, and so 16 programs a pass with the
  // opaque-only ones.
  const size_t combinations = size_t{1} << _source.keywords.size();
  for (const ShaderPass& pass : _source.passes) {
    std::vector<std::unique_ptr<ShaderProgram>>& variants = _programs.emplace_back();
    std::vector<std::unique_ptr<ShaderProgram>>& opaqueOnly = _opaqueOnlyPrograms.emplace_back();
    for (size_t combination = 0; combination < combinations; ++combination) {
      std::vector<std::string> defined;
      for (size_t i = 0; i < _source.keywords.size(); ++i) {
        // Combination 5, binary 101, defines the first and the third keyword.
        if (combination & (size_t{1} << i)) defined.push_back(_source.keywords[i].name);
      }
      variants.push_back(std::make_unique<ShaderProgram>(_source, pass, defined));
      // Moves the list away, so it has to come after the line that copies it.
      opaqueOnly.push_back(std::make_unique<ShaderProgram>(_source, pass, std::move(defined), /*opaqueOnly=*/true));
    }
  }
}

// Defined here because the header only declares ShaderProgram, and deleting the programs needs the
// whole type.
Shader::~Shader() = default;

Ref<Shader> Shader::Parse(std::string_view text, const IncludeReader& readInclude) {
  try {
    Ref<Shader> shader = MakeRef<Shader>(ShaderSource::Parse(text, readInclude));
    // Replaces an earlier shader of the same name for later calls of Find. Whoever holds a Ref to
    // the old one keeps it.
    Library()[shader->Name()] = shader;
    return shader;
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("Damaged shader: {}", error.what()));
    // Not entered in the library, so a name that was known before still leads to its earlier
    // shader.
    return MakeRef<Shader>(ShaderSource());
  }
}

Ref<Shader> Shader::Find(std::string_view name) {
  const auto found = Library().find(name);
  if (found == Library().end()) return nullptr;
  return found->second;
}

PropertyBlock& Shader::Globals() {
  // Without this start value the level would read as 0, as everything unset does.
  static PropertyBlock globals = [] {
    PropertyBlock initial;
    initial.SetFloat(kDetailLevel, kFullDetail);
    return initial;
  }();
  return globals;
}

Vec4 Shader::Time() {
  const float seconds = Clock::Time();
  return {seconds / 20, seconds, seconds * 2, seconds * 3};
}

int Shader::DetailLevel() {
  return static_cast<int>(Globals().GetFloat(kDetailLevel));
}

void Shader::SetDetailLevel(int level) {
  Globals().SetFloat(kDetailLevel, static_cast<float>(level));
}

bool Shader::HasProperty(PropertyId id) const {
  // The main texture counts as present even when the shader does not list it.
  return id == PropertyId::MainTexture() || std::ranges::count(_properties, id, &Property::id) > 0;
}

void Shader::SetKeyword(std::string_view name, bool isOn) {
  // Keywords are shared by all shaders, and switching one on or off twice changes nothing more.
  if (isOn) {
    KeywordsOn().emplace(name);
  } else if (const auto found = KeywordsOn().find(name); found != KeywordsOn().end()) {
    KeywordsOn().erase(found);
  }
}

bool Shader::IsKeywordOn(std::string_view name) {
  return KeywordsOn().contains(name);
}

// A pass outside the range throws std::out_of_range.
ShaderProgram& Shader::Program(int pass, size_t batchKeywords) {
  return *_programs.at(pass).at(KeywordCombination(batchKeywords));
}

ShaderProgram& Shader::OpaqueOnlyProgram(int pass, size_t batchKeywords) {
  return *_opaqueOnlyPrograms.at(pass).at(KeywordCombination(batchKeywords));
}

size_t Shader::KeywordCombination(size_t batchKeywords) const {
  size_t combination = 0;
  for (size_t i = 0; i < _source.keywords.size(); ++i) {
    const ShaderKeyword& keyword = _source.keywords[i];
    // A keyword without a property follows the global switch, and its bit in batchKeywords is
    // ignored. One with a property follows that bit alone. If the first is global and on and the
    // second has a property, batchKeywords 2 gives combination 3.
    const bool isOn = keyword.property.empty() ? IsKeywordOn(keyword.name) : (batchKeywords >> i & 1) != 0;
    if (isOn) combination |= size_t{1} << i;
  }
  return combination;
}

}  // namespace engine
