#pragma once

#include "game/Prelude.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Tessel {

enum class TopEffectType { None, Cloud, SandStream };

// How a wisp sets out. Lengths are world units within its effect.
struct CellFlight {
  float alpha = 1;
  Vec2 position;
  float scale = 1;
  Vec2 velocity;
  float duration = 0;  // Seconds.
  Color color;
};

// One wisp of cloud or sand, which flies in a straight line until its time is up.
class MEffectCell : public Object {
 public:
  explicit MEffectCell(TopEffectType type) : Effecttype(type) {}

  // Without a sprite it does not start. It takes its place at its first update.
  void initCell(const Ref<Sprite>& cellSprite, const Ref<Material>& mat, const CellFlight& flight, Node& parent);
  void update(int64_t time, int delta);
  void moveTo(float px, float py);
  // Stops it and puts its scene object under the pool's root.
  void reset(Node* pooltransform);
  // Stops it where it stands: it is no longer drawn and no longer moves.
  void stop();
  void destroyObject();

  const TopEffectType Effecttype;
  bool Active = false;

 private:
  void ApplyMaterial(Material& mat);

  CellFlight _flight;
  Handle<SpriteRenderer> _renderer;
};

}  // namespace Tessel
