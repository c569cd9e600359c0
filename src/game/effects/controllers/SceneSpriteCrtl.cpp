/*
 * Writes tint and swing values to the renderer on its node, together with the lowest V coordinate
 * of the sprite. That coordinate is looked up on enabling until a sprite has been found, then
 * reused; after swapping the sprite, call OnChangeProperty.
 */
#include "game/effects/controllers/SceneSpriteCrtl.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

const ComponentType<SceneSpriteCrtl> kType("SceneSpriteCrtl");

}  // namespace

void SceneSpriteCrtl::OnEnable() {
  if (_hasGet) return Play();
  OnChangeProperty();
}

void SceneSpriteCrtl::OnChangeProperty() {
  const SpriteRenderer* renderer = GetNode().FindComponent<SpriteRenderer>();
  if (renderer && renderer->GetSprite()) {
    m_SwingVoffset = renderer->GetSprite()->UvMin().y;
    _hasGet = true;
  }
  Play();
}

void SceneSpriteCrtl::Play() {
  Renderer* renderer = GetNode().FindComponent<Renderer>();
  if (!renderer) return;

  // Starting from the renderer's present block keeps values set by others.
  PropertyBlock block = renderer->GetPropertyBlock();
  _parameters.WriteTo(block);
  block.SetFloat("_SwingVoffset", m_SwingVoffset);
  renderer->SetPropertyBlock(block);
}

}  // namespace Tessel
