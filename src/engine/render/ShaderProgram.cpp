/*
 * Compiles one shader pass into a GL program on first use and feeds it the uniforms of each draw.
 * Build attaches both stages, links them, and lets FindUniforms record where the value of each
 * active uniform comes from. A draw then only walks that list and picks values by origin, without
 * comparing names. Texture units are handed out in list order through one counter, which Set and
 * SetGlobal advance together.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

using MessageBuffer = std::array<char, 2048>;

// Sends only as many leading components as the uniform's type holds, so a vec2 gets x and y. The
// address of x is read as an array, which needs the four floats of Vec4 to lie next to each other
// in order.
void SetNumbers(GLint location, GLenum type, const Vec4& value) {
  switch (type) {
    case GL_FLOAT: glUniform1f(location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
    default: glUniform4fv(location, 1, &value.x); break;
  }
}

void SetMatrix(GLint location, const Mat4& value) {
  glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

// The unit must be made active before Bind, because GL binds to whichever unit is active. The
// sampler uniform then takes the unit's number, not the texture's GL name.
void SetTexture(GLint location, Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  texture.Bind();
  glUniform1i(location, unit);
}

// A global that was never set still gets a value: a transparent black texture or Mat4(0). The
// uniform therefore does not keep what an earlier draw left in it.
void SetGlobal(GLint location, GLenum type, PropertyId id, int& nextTextureUnit) {
  const PropertyBlock& globals = Shader::Globals();
  if (type == GL_SAMPLER_2D) {
    Texture* texture = globals.FindTexture(id);
    SetTexture(location, texture ? *texture : Texture::Solid({0, 0, 0, 0}), nextTextureUnit++);
  } else if (type == GL_FLOAT_MAT4) {
    const Mat4* matrix = globals.FindMatrix(id);
    SetMatrix(location, matrix ? *matrix : Mat4(0));
  } else {
    SetNumbers(location, type, globals.GetVector(id));
  }
}

}  // namespace

bool ShaderProgram::Use(const DrawValues& values) {
  // The result of Build is kept, so a program that failed is refused on later calls without being
  // compiled again.
  if (!_program.Exists()) _isUsable = Build();
  if (!_isUsable) return false;

  glUseProgram(_program.Name());
  int nextTextureUnit = 0;
  for (const Uniform& uniform : _uniforms) Set(uniform, values, nextTextureUnit);
  return true;
}

void ShaderProgram::Set(const Uniform& uniform, const DrawValues& values, int& nextTextureUnit) {
  const auto setNumbers = [&](const Vec4& value) { SetNumbers(uniform.location, uniform.glType, value); };
  switch (uniform.origin) {
    case Origin::ViewProjection: SetMatrix(uniform.location, values.viewProjection); break;
    case Origin::Time: setNumbers(Shader::Time()); break;
    // The size comes first here and its inverse second, so a target of 800 by 400 gives (800, 400,
    // 0.00125, 0.0025). TexelSize below has the opposite order and needs a main texture in slot 0.
    case Origin::ScreenParams: setNumbers({values.targetSize, 1.0f / values.targetSize}); break;
    case Origin::TexelSize: setNumbers({1.0f / values.textures[0]->Size(), values.textures[0]->Size()}); break;
    case Origin::Vector: setNumbers(values.vectors[uniform.index]); break;
    case Origin::Texture: SetTexture(uniform.location, *values.textures[uniform.index], nextTextureUnit++); break;
    case Origin::Global: SetGlobal(uniform.location, uniform.glType, uniform.id, nextTextureUnit); break;
  }
}

bool ShaderProgram::Build() {
  const GLuint program = _program.Name();
  // OpaqueOnly runs before WithDefines, so the keywords end up above the line that renames main.
  // If the vertex stage fails, the fragment stage is not compiled at all.
  if (!Attach(GL_VERTEX_SHADER, ShaderSource::WithDefines(_pass.vertex, _defined)) ||
      !Attach(GL_FRAGMENT_SHADER,
              ShaderSource::WithDefines(_isOpaqueOnly ? ShaderSource::OpaqueOnly(_pass.fragment) : _pass.fragment,
                                        _defined))) {
    return false;
  }

  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    // GL cuts the log to fit and ends it with a zero, so at most 2047 characters are reported.
    MessageBuffer message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    Log::Error(fmt::format("Shader '{}' does not link: {}", _source.name, message.data()));
    return false;
  }
  FindUniforms();
  return true;
}

bool ShaderProgram::Attach(uint32_t stage, const std::string& code) {
  const GLuint shader = glCreateShader(stage);
  const char* text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) {
    glAttachShader(_program.Name(), shader);
  } else {
    MessageBuffer message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    Log::Error(fmt::format("The {} stage of shader '{}' does not compile: {}",
                           stage == GL_VERTEX_SHADER ? "vertex" : "fragment", _source.name, message.data()));
  }
  // Deleting a shader that is attached only marks it, and GL keeps it for as long as the program
  // holds it. One that failed to compile is freed at once.
  glDeleteShader(shader);
  return isCompiled;
}

void ShaderProgram::FindUniforms() {
  const GLuint program = _program.Name();
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);

  _uniforms.clear();
  for (GLint i = 0; i < count; ++i) {
    MessageBuffer name{};
    GLint arraySize = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &arraySize, &type, name.data());
    // Global is the starting assumption: a name that FindOrigin does not recognise is looked up
    // among the shader globals at each draw.
    _uniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type, Origin::Global, 0});
    FindOrigin(name.data(), _uniforms.back());
  }
}

void ShaderProgram::FindOrigin(std::string_view name, Uniform& uniform) const {
  static constexpr std::pair<std::string_view, Origin> kGiven[] = {
      {"_ViewProjection", Origin::ViewProjection},
      {"_Time", Origin::Time},
      {"_ScreenParams", Origin::ScreenParams},
      {"_MainTex_TexelSize", Origin::TexelSize},
      {"_MainTex", Origin::Texture},
  };
  // _MainTex keeps the index 0 it was created with, which is the main texture's slot.
  for (const auto& [givenName, origin] : kGiven) {
    if (name == givenName) uniform.origin = origin;
  }

  // Counts the slots in the order that DrawValues uses, with texture 0 left to the main texture.
  // For a float A, a texture B, a per-renderer C and a vector D, A is vector 0, B is texture 1 and
  // D is vector 1. C takes no slot, as it arrives as a vertex attribute.
  size_t nextVector = 0;
  size_t nextTexture = 1;
  for (const ShaderProperty& property : _source.properties) {
    if (property.perRenderer) continue;

    const bool isTexture = property.type == PropertyType::Texture;
    const size_t index = isTexture ? nextTexture++ : nextVector++;
    if (property.name != name) continue;
    uniform.origin = isTexture ? Origin::Texture : Origin::Vector;
    uniform.index = index;
  }
}

}  // namespace engine
