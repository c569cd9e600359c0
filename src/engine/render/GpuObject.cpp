/*
 * Makes GL objects on first use and deletes them on release. Each object notes the context number
 * under which its name was made; ForgetAll raises that number, so older names no longer exist and
 * Name makes a new object.
 */
#include "engine/render/GpuObject.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

namespace engine {
namespace {

// Starts at 1, so that the 0 of a new object matches no context.
uint32_t currentContext = 1;

}  // namespace

bool GpuObject::HasContext() {
  return SDL_GL_GetCurrentContext() != nullptr;
}

void GpuObject::ForgetAll() {
  ++currentContext;
}

bool GpuObject::Exists() const {
  return _name != 0 && _context == currentContext;
}

uint32_t GpuObject::Name() {
  if (Exists()) return _name;

  _context = currentContext;
  switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
  }
  return _name;
}

void GpuObject::Release() {
  // A name from a forgotten context is only dropped, as the same number may belong to another
  // object by now.
  if (Exists() && HasContext()) {
    switch (_kind) {
      case Kind::Texture: glDeleteTextures(1, &_name); break;
      case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
      case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
      case Kind::Buffer: glDeleteBuffers(1, &_name); break;
      case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
      case Kind::Program: glDeleteProgram(_name); break;
    }
  }
  _name = 0;
}

}  // namespace engine
