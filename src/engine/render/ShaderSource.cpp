/*
 * Turns the text of a shader file into complete GLSL programs, two for each pass. Includes are
 * expanded first; then ShaderParser goes through the lines, taking those that start with @ as
 * directives and adding the others to the section and stage that are current. Once all lines are
 * read, each pass is joined with the preludes, the property declarations and, where needed, a
 * default main. WithDefines and OpaqueOnly later edit such a finished program as plain text.
 */
#include "engine/render/ShaderSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/render/WordReader.h"

namespace engine {
namespace {

// GLSL ES accepts the version only on the very first line, so the literal starts with it directly
// and this prelude has to come before everything else. ShaderProgram finds the uniforms by these
// exact names.
constexpr std::string_view kSharedPrelude = R"(#version 300 es
precision highp float;
uniform mat4 _ViewProjection;
uniform vec4 _Time;
uniform vec4 _ScreenParams;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _MainTex;
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
)";

// Locations 0 to 2 are taken here, which is why kFirstPerRendererLocation is 3.
constexpr std::string_view kVertexPrelude = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void PlaceVertex(vec3 position) {
  gl_Position = _ViewProjection * vec4(position, 1.0);
  v_uv = a_uv;
  v_color = Premultiply(a_color);
}
)";

// The bias picks the sharper of two mip levels, as only one is read.
constexpr std::string_view kFragmentPrelude = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
vec4 SampleMain(vec2 uv) { return texture(_MainTex, uv, -0.5); }
)";

constexpr std::string_view kDefaultVertexStage = "void main() { PlaceVertex(a_position); }\n";
// Both factors are expected with premultiplied alpha, and their product is then premultiplied too.
constexpr std::string_view kDefaultFragmentStage = "void main() { o_color = SampleMain(v_uv) * v_color; }\n";

void AppendExpanded(std::string& result, std::string_view text, const IncludeReader& readInclude,
                    std::set<std::string>& included) {
  for (WordReader& line : WordReader::Lines(text)) {
    if (!line.Accept("#include")) {
      result.append(line.Line()).append("\n");
      continue;
    }
    const std::string_view quoted = line.Rest();
    // The length is tested first, because a single quote character would pass as both the front
    // and the back one.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') line.Fail("quotes are missing");

    const std::string name(quoted.substr(1, quoted.size() - 2));
    // The name is recorded before its contents are expanded, so files that include each other end
    // here instead of recursing forever. A repeated include leaves nothing in the result.
    if (!included.insert(name).second) continue;

    // An empty reader counts as having no files, since calling it would throw
    // std::bad_function_call.
    const std::optional<std::string> contents = readInclude ? readInclude(name) : std::nullopt;
    if (!contents) line.Fail("no such file");
    AppendExpanded(result, *contents, readInclude, included);
  }
}

std::string_view GlslType(PropertyType type) {
  if (type == PropertyType::Texture) return "sampler2D";
  return type == PropertyType::Float ? "float" : "vec4";
}

// What is written for one pass, or before the first pass for all of them.
struct Section {
  PassState state;
  std::string common;
  std::string vertex;
  std::string fragment;
};

// Good for one text only, as Parse moves the result out. The first section collects what precedes
// any @pass, and the last one is always the section being written.
class ShaderParser {
 public:
  ShaderSource Parse(std::string_view text) {
    for (WordReader& line : WordReader::Lines(text)) {
      if (line.Line().starts_with('@')) {
        ReadDirective(line);
      } else {
        (_sections.back().*_stage).append(line.Line()).append("\n");
      }
    }
    if (_source.name.empty()) throw std::runtime_error("@name is missing");
    if (std::ranges::count_if(_source.properties, &ShaderProperty::perRenderer) >
        ShaderSource::kMaxPerRendererProperties) {
      throw std::runtime_error("too many per-renderer properties");
    }

    // Once there is a @pass, the first section is only the template for the others and is skipped:
    // two @pass lines make three sections and two passes. Without any, it is the single pass
    // itself. Building the programs this late lets a property declared after a pass still reach
    // that pass.
    for (size_t i = _sections.size() > 1 ? 1 : 0; i < _sections.size(); ++i) {
      _source.passes.push_back({_sections[i].state, VertexProgram(_sections[i]), FragmentProgram(_sections[i])});
    }
    return std::move(_source);
  }

 private:
  void ReadDirective(WordReader& line) {
    if (line.Accept("@name")) {
      _source.name = line.Rest();
    } else if (line.Accept("@property")) {
      ReadProperty(line);
    } else if (line.Accept("@keyword")) {
      ReadKeyword(line);
    } else if (line.Accept("@pass")) {
      // Copies the first section, not the previous one, so a pass inherits the shared state and
      // code but nothing from its neighbours. Its own lines are added after the inherited ones.
      _sections.push_back(Section(_sections.front()));
      _stage = &Section::common;
    } else if (!ReadState(line, _sections.back().state)) {
      _stage = line.Choice<std::string Section::*>(
          {{"@common", &Section::common}, {"@vertex", &Section::vertex}, {"@fragment", &Section::fragment}});
    }
    // Checked for every directive, so a leftover word is an error rather than being ignored.
    if (!line.AtEnd()) line.Fail("unexpected word");
  }

  // Returns false, with the state unchanged, when the line is not about state, so that the caller
  // can try the stage names.
  static bool ReadState(WordReader& line, PassState& state) {
    if (line.Accept("@blend")) {
      using enum BlendMode;
      state.blend =
          line.Choice<BlendMode>({{"none", None}, {"alpha", Alpha}, {"additive", Additive}, {"multiply", Multiply}});
    } else if (line.Accept("@depth")) {
      using enum DepthMode;
      state.depth = line.Choice<DepthMode>({{"off", Off}, {"test", Test}, {"write", Write}});
    } else if (line.Accept("@covers")) {
      state.covers = true;
    } else if (line.Accept("@cull")) {
      using enum CullMode;
      state.cull = line.Choice<CullMode>({{"none", None}, {"back", Back}, {"front", Front}});
    } else {
      return false;
    }
    return true;
  }

  void ReadProperty(WordReader& line) {
    using enum PropertyType;
    ShaderProperty property;
    property.type =
        line.Choice<PropertyType>({{"float", Float}, {"vector", Vector}, {"color", Vector}, {"texture", Texture}});
    property.name = line.Word();
    if (line.Accept("=")) property.defaultValue = line.Numbers();
    // For a texture the word is deliberately not read, so "per-renderer" is left over and
    // ReadDirective rejects the line.
    property.perRenderer = property.type != Texture && line.Accept("per-renderer");
    if (property.name == "_MainTex") line.Fail("every shader already has this property");
    _source.properties.push_back(std::move(property));
  }

  void ReadKeyword(WordReader& line) {
    ShaderKeyword keyword{std::string(line.Word())};
    if (line.Accept("when")) {
      keyword.property = line.Word();
      int index = 0;
      // Counts only per-renderer properties. With a plain float A and per-renderer B and C, a
      // keyword on C gets index 1. The index stays -1 if the property is unknown, not
      // per-renderer, or declared further down.
      for (const ShaderProperty& property : _source.properties) {
        if (property.name == keyword.property && property.perRenderer) keyword.perRendererIndex = index;
        index += property.perRenderer ? 1 : 0;
      }
      if (keyword.perRendererIndex < 0) line.Fail("a keyword's property must be declared before it, per renderer");
    }
    // An identical keyword may be declared again, for example by an included file. This is tested
    // before the limit, so a repetition is fine even when the list is full. The limit matters
    // because the combinations double with each keyword: four already make 16 programs per pass.
    if (std::ranges::find(_source.keywords, keyword) != _source.keywords.end()) return;
    if (std::ssize(_source.keywords) == ShaderSource::kMaxKeywords) line.Fail("too many keywords");
    _source.keywords.push_back(std::move(keyword));
  }

  // Uniforms look the same in both stages. Per-renderer properties become an output of the vertex
  // stage and an input of the fragment stage, whose names and types must agree for the program to
  // link.
  std::string Declarations(std::string_view perRendererQualifier) const {
    std::string code;
    for (const ShaderProperty& property : _source.properties) {
      const std::string_view qualifier = property.perRenderer ? perRendererQualifier : "uniform";
      code += fmt::format("{} {} {};\n", qualifier, GlslType(property.type), property.name);
    }
    return code;
  }

  // A stage that holds only helper functions, or nothing, gets the default main added after its
  // own text. The test is for the literal text "main(".
  static std::string StageOrDefault(const std::string& stage, std::string_view fallback) {
    return stage.find("main(") == std::string::npos ? stage + std::string(fallback) : stage;
  }

  // The author's main runs inside one that first copies the per-renderer attributes to their names.
  std::string VertexProgram(const Section& section) const {
    std::string attributes;
    std::string copies;
    // Eight properties at most take locations 3 to 10, within the 16 attributes that OpenGL ES 3
    // guarantees. A per-renderer float _Glow that comes first gives "layout(location = 3) in float
    // a_Glow;" and the copy "_Glow = a_Glow; ".
    int location = ShaderSource::kFirstPerRendererLocation;
    for (const ShaderProperty& property : _source.properties) {
      if (!property.perRenderer) continue;
      attributes +=
          fmt::format("layout(location = {}) in {} a{};\n", location++, GlslType(property.type), property.name);
      copies += fmt::format("{0} = a{0}; ", property.name);
    }
    // The macro renames the main of the pass, or the default one, to VertexMain and is undone
    // before the real main. The author's code can then read or overwrite a per-renderer value like
    // any other variable. Doubled braces are fmt's way to print one.
    return fmt::format("{}{}{}{}#define main VertexMain\n{}{}#undef main\nvoid main() {{ {}VertexMain(); }}\n",
                       kSharedPrelude, kVertexPrelude, attributes, Declarations("flat out"), section.common,
                       StageOrDefault(section.vertex, kDefaultVertexStage), copies);
  }

  std::string FragmentProgram(const Section& section) const {
    return fmt::format("{}{}{}{}{}", kSharedPrelude, kFragmentPrelude, Declarations("flat in"), section.common,
                       StageOrDefault(section.fragment, kDefaultFragmentStage));
  }

  ShaderSource _source;
  std::vector<Section> _sections{1};
  // A pointer to a member, not to a string, so it stays valid when adding a pass moves the
  // sections in memory.
  std::string Section::*_stage = &Section::common;
};

}  // namespace

// Includes are expanded before parsing, so an included file may hold directives as well as code.
ShaderSource ShaderSource::Parse(std::string_view text, const IncludeReader& readInclude) {
  return ShaderParser().Parse(ExpandIncludes(text, readInclude));
}

std::string ShaderSource::ExpandIncludes(std::string_view text, const IncludeReader& readInclude) {
  std::string result;
  std::set<std::string> included;
  AppendExpanded(result, text, readInclude, included);
  return result;
}

// The definitions go after the first line, which names the version.
std::string ShaderSource::WithDefines(const std::string& program, const std::vector<std::string>& names) {
  // Without any line break, npos + 1 wraps to 0 and the definitions go to the very front.
  const size_t afterVersion = program.find('\n') + 1;
  std::string defines;
  for (const std::string& name : names) defines += fmt::format("#define {}\n", name);
  return std::string(program).insert(afterVersion, defines);
}

// Renames the given main with a definition and adds a new one that runs it and then drops pixels
// with an alpha below 1. It needs the output to be called o_color, as the fragment prelude
// declares it.
std::string ShaderSource::OpaqueOnly(const std::string& fragment) {
  return WithDefines(fragment, {"main OpaqueOnlyMain"}) +
         "#undef main\nvoid main() {\n  OpaqueOnlyMain();\n  if (o_color.a < 1.0) discard;\n}\n";
}

}  // namespace engine
