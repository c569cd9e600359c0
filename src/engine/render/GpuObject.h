#pragma once

#include <cstdint>

namespace engine {

// Owns one GL object. It is made on first use, and forgotten when the context that it belongs to goes.
class GpuObject {
 public:
  enum class Kind : uint8_t { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Program };

  explicit GpuObject(Kind kind) : _kind(kind) {}
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject() { Release(); }

  static bool HasContext();
  // The context is about to be destroyed, and every object with it.
  static void ForgetAll();

  bool Exists() const;
  // The GL name. Makes the object if it does not exist.
  uint32_t Name();
  void Release();

 private:
  Kind _kind;
  uint32_t _name = 0;
  uint32_t _context = 0;
};

}  // namespace engine
