#pragma once

#include <span>
#include <vector>

#include "engine/render/GpuObject.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/ShaderSource.h"

namespace engine {

// The values of one draw call. `vectors` follows the shader's uniform properties; `textures` holds the main texture
// and then the shader's texture properties.
struct DrawValues {
  Mat4 viewProjection;
  Vec2 targetSize;
  std::span<const Vec4> vectors;
  std::span<const Ref<Texture>> textures;
};

// One pass of a shader on the GPU.
class ShaderProgram {
 public:
  // `defined` are the keywords that this program is compiled with. One that is `opaqueOnly` draws only the pixels
  // where the pass would draw opaque ones, and is meant for the stencil.
  ShaderProgram(const ShaderSource& source, const ShaderPass& pass, std::vector<std::string> defined = {},
                bool opaqueOnly = false)
      : _source(source), _pass(pass), _defined(std::move(defined)), _isOpaqueOnly(opaqueOnly) {}

  const PassState& State() const { return _pass.state; }
  // Makes it current with these values. False when it does not compile, which is logged once.
  bool Use(const DrawValues& values);

 private:
  enum class Origin { ViewProjection, Time, ScreenParams, TexelSize, Vector, Texture, Global };

  struct Uniform {
    PropertyId id;
    int location;
    uint32_t glType;
    Origin origin;
    size_t index;  // into the vectors or the textures
  };

  bool Build();
  bool Attach(uint32_t stage, const std::string& code);
  void FindUniforms();
  void FindOrigin(std::string_view name, Uniform& uniform) const;
  static void Set(const Uniform& uniform, const DrawValues& values, int& nextTextureUnit);

  const ShaderSource& _source;
  const ShaderPass& _pass;
  std::vector<std::string> _defined;
  bool _isOpaqueOnly;
  GpuObject _program{GpuObject::Kind::Program};
  bool _isUsable = false;
  std::vector<Uniform> _uniforms;
};

}  // namespace engine
