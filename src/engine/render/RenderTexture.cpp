/*
 * Makes textures that can be drawn into, lends them from a small pool and points GL at them.
 * TakeTemporary removes its match from the pool, so a texture has one borrower until
 * ReturnTemporary puts it back. Framebuffer and depth buffer are set up when a texture first
 * becomes the target.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Resizing the window leaves targets of sizes that nobody asks for again; the oldest go first.
constexpr size_t kPoolCapacity = 6;

std::vector<Ref<RenderTexture>>& Pool() {
  static std::vector<Ref<RenderTexture>> pool;
  return pool;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool withDepth)
    : Texture(width, height, TextureFormat::Rgba), _withDepth(withDepth) {}

Ref<RenderTexture> RenderTexture::Create(int width, int height, bool withDepth) {
  return MakeRef<RenderTexture>(width, height, withDepth);
}

Ref<RenderTexture> RenderTexture::TakeTemporary(int width, int height, bool withDepth) {
  const auto pooled = std::ranges::find_if(Pool(), [&](const Ref<RenderTexture>& texture) {
    return texture->Width() == width && texture->Height() == height && texture->_withDepth == withDepth;
  });
  if (pooled == Pool().end()) return Create(width, height, withDepth);

  Ref<RenderTexture> texture = *pooled;
  Pool().erase(pooled);
  // The last borrower may have left another filter set.
  texture->SetFilter(TextureFilter::Bilinear);
  return texture;
}

void RenderTexture::ReturnTemporary(Ref<RenderTexture> texture) {
  // A texture entered twice could be lent to two borrowers at once.
  if (!texture || std::ranges::count(Pool(), texture) > 0) return;

  // Returned textures join at the back, so the front one has waited longest.
  if (Pool().size() == kPoolCapacity) Pool().erase(Pool().begin());
  Pool().push_back(std::move(texture));
}

void RenderTexture::SetTarget(RenderTexture* target, Vec2 size) {
  if (target) {
    target->BindAsTarget();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, ToInt(size.x), ToInt(size.y));
}

void RenderTexture::BindAsTarget() {
  // Has to be asked before Name() is used below, because the attachments are made only for a
  // framebuffer that did not exist yet.
  const bool isNew = !_framebuffer.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  if (!isNew) return;

  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Storage().Name(), 0);
  if (_withDepth) {
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer.Name());
  }
  // New storage has undefined contents, so the first use starts from transparent black. Later uses
  // keep what was drawn before.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
