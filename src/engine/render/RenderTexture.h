#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A texture that cameras and blits draw into. Its contents are undefined until then.
class RenderTexture : public Texture {
 public:
  static Ref<RenderTexture> Create(int width, int height, bool withDepth = false);
  // From a pool, so its contents are whatever was drawn last.
  static Ref<RenderTexture> TakeTemporary(int width, int height, bool withDepth = false);
  static void ReturnTemporary(Ref<RenderTexture> texture);

  // Points GL's drawing and reading at a texture, or for null at the screen.
  static void SetTarget(RenderTexture* target, Vec2 size);

  RenderTexture(int width, int height, bool withDepth);

 private:
  void BindAsTarget();

  bool _withDepth;
  GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject _depthBuffer{GpuObject::Kind::Renderbuffer};
};

}  // namespace engine
