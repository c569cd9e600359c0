#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Lengths are in the node's units and times in seconds. Each particle picks its own value from a range (least, most).
struct ParticleSettings {
  float duration = 1;
  bool loop = true;
  bool prewarm = false;  // starts as if it had been running for a while
  float rate = 10;       // particles a second
  int burst = 0;         // particles at the start of each round
  int maxParticles = 200;
  Vec2 area;  // the box around the node in which they are born

  Vec2 lifetime{1, 1};
  Vec2 speed{1, 1};
  Vec2 direction{0, 360};  // 0 is right, 90 up
  Vec2 gravity;
  float drag = 0;  // how fast speed is lost, a second

  Vec2 size{0.2f, 0.2f};  // width; the height follows from the sprite
  float endScale = 1;
  Vec2 rotation;
  Vec2 spin;  // degrees a second

  Color color;
  Color endTint;         // multiplies the colour by the end of a life
  float fadeIn = 0;      // share of a life
  float fadeOut = 0.3f;  // share of a life
};

// Sprites that are emitted, move with the node and die. It starts again whenever it is switched on.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem() : Renderer(Material::DefaultSprite()) {}

  ParticleSettings& Settings() { return _settings; }
  // Without a sprite, particles are squares of the material's main texture.
  void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }

  void Restart();
  void Simulate(float seconds);
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  Bounds LocalBounds() const override;
  void DrawSurface(DrawQueue& queue, const Surface& surface) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void Move(float seconds);
  void Emit(int count);
  Color ColorAt(float life) const;
  Quad UnitWideQuad() const;

  ParticleSettings _settings;
  Ref<Sprite> _sprite;
  std::vector<Particle> _particles;
  Random _random{Serial()};  // its own series, so that effects never shift the game's
  float _roundTime = 0;
  float _particlesDue = 0;
  bool _isBurstDue = true;
};

}  // namespace engine
