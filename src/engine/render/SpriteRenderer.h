/*
 * Declares a renderer whose setters only store values; LocalBounds and DrawSurface read them
 * afresh on each call, so nothing derived from them is kept here.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tintable.h"

namespace engine {

// Shows a sprite with its pivot at the node.
class SpriteRenderer : public Renderer, public Tintable {
 public:
  SpriteRenderer() : Renderer(Material::DefaultSprite()) {}

  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetFlipX(bool flip) { _flipX = flip; }
  void SetFlipY(bool flip) { _flipY = flip; }
  // -1 on a flipped axis, else 1.
  Vec3 FlipScale() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1, 1}; }

  // Tint and colour are the same field, so SetTint and SetColor overwrite each other.
  Color Tint() const override { return _color; }
  void SetTint(Color color) override { _color = color; }
  void Describe(Fields& fields) override;

 protected:
  Bounds LocalBounds() const override;
  void DrawSurface(DrawQueue& queue, const Surface& surface) override;

 private:
  // May be null, in which case the bounds are empty and nothing is drawn.
  Ref<Sprite> _sprite;
  Color _color;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace engine
