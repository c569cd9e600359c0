/*
 * Simulates flat particles in the node's local space and draws each as a tinted quad. OnUpdate
 * hands the frame time to Simulate, which ages and moves the particles, drops the expired ones and
 * then emits new ones. The time in the round, the fraction of a particle still due and the pending
 * burst carry over from step to step until Restart resets them. Colour and scale are not stored
 * but worked out from a particle's age when drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentType<ParticleSystem> kType("ParticleSystem");

constexpr int kPrewarmSteps = 30;

// The unit vector at an angle counted from the x axis towards y: 0 gives (1, 0) and 90 gives (0,
// 1).
Vec2 Heading(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.Add("duration", _settings.duration);
  fields.Add("loop", _settings.loop);
  fields.Add("prewarm", _settings.prewarm);
  fields.Add("rate", _settings.rate);
  fields.Add("burst", _settings.burst);
  fields.Add("maxParticles", _settings.maxParticles);
  fields.Add("area", _settings.area);
  fields.Add("lifetime", _settings.lifetime);
  fields.Add("speed", _settings.speed);
  fields.Add("direction", _settings.direction);
  fields.Add("gravity", _settings.gravity);
  fields.Add("drag", _settings.drag);
  fields.Add("size", _settings.size);
  fields.Add("endScale", _settings.endScale);
  fields.Add("rotation", _settings.rotation);
  fields.Add("spin", _settings.spin);
  fields.Add("color", _settings.color);
  fields.Add("endTint", _settings.endTint);
  fields.Add("fadeIn", _settings.fadeIn);
  fields.Add("fadeOut", _settings.fadeOut);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Restart();
}

void ParticleSystem::OnUpdate() {
  Simulate(Clock::DeltaTime());
}

void ParticleSystem::Restart() {
  _particles.clear();
  _roundTime = 0;
  _particlesDue = 0;
  _isBurstDue = true;
  if (!_settings.prewarm) return;

  // Runs through the longest lifetime in equal steps: a lifetime of up to 3 seconds gives steps of
  // 0.1.
  for (int i = 0; i < kPrewarmSteps; ++i) Simulate(_settings.lifetime.y / kPrewarmSteps);
}

void ParticleSystem::Simulate(float seconds) {
  // Moving comes before emitting, so new particles start at age 0 where they were placed.
  Move(seconds);
  if (std::exchange(_isBurstDue, false)) Emit(_settings.burst);

  // Without looping, only the part of the step within the duration counts: at 4.9 of 5 seconds, a
  // step of 0.25 emits for 0.1. Later steps give 0.
  const float emitting = _settings.loop ? seconds : Clamp(_settings.duration - _roundTime, 0.0f, seconds);
  _particlesDue += _settings.rate * emitting;
  Emit(FloorToInt(_particlesDue));
  // Keeps the fraction for the next step. A rate of 10 over 0.16 seconds makes 1.6 due: one is
  // emitted and 0.6 stays. Particles refused for lack of room are not made up later.
  _particlesDue -= std::floor(_particlesDue);

  _roundTime += seconds;
  if (_settings.loop && _roundTime >= _settings.duration) {
    _roundTime = 0;
    // This burst goes out in the next step.
    _isBurstDue = true;
  }
}

void ParticleSystem::Move(float seconds) {
  // Exponential decay, so two half steps slow a particle by the same factor as one whole step.
  const float speedKept = std::exp(-_settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speedKept + _settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count) {
  const auto pick = [&](Vec2 range) { return _random.Range(range.x, range.y); };
  // Can fall below zero when the maximum is lowered under the number alive; the loop then does
  // nothing.
  count = std::min(count, _settings.maxParticles - ParticleCount());
  for (int i = 0; i < count; ++i) {
    const float speed = pick(_settings.speed);
    // Spreads around the node's origin: an area 4 wide gives x from -2 to 2.
    _particles.push_back({.position = _settings.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})},
                          .velocity = Heading(pick(_settings.direction)) * speed,
                          .size = pick(_settings.size),
                          .rotation = pick(_settings.rotation),
                          .spin = pick(_settings.spin),
                          .lifetime = pick(_settings.lifetime)});
  }
}

Color ParticleSystem::ColorAt(float life) const {
  Color color = _settings.color * Lerp(Color::White(), _settings.endTint, life);
  // Fades are shares of the lifetime: with a fade-in of 0.2, a life of 0.05 gives a quarter of the
  // alpha. A fade of 0 never gets to the division, as life stays within 0 to 1.
  if (life < _settings.fadeIn) color.a *= life / _settings.fadeIn;
  if (1 - life < _settings.fadeOut) color.a *= (1 - life) / _settings.fadeOut;
  return color;
}

Quad ParticleSystem::UnitWideQuad() const {
  if (!_sprite) return MakeQuad(Vec2(-0.5f), Vec2(0.5f));

  Quad quad = _sprite->MakeQuad({});
  // Scales the sprite to width 1 and keeps its proportions, so 2 x 1 becomes 1 x 0.5 and a
  // particle's size is its width.
  for (Vertex& corner : quad) corner.position /= _sprite->GetBounds().Size().x;
  return quad;
}

Bounds ParticleSystem::LocalBounds() const {
  Bounds bounds;
  if (_particles.empty()) return bounds;

  for (const Particle& particle : _particles) bounds.Include(Vec3(particle.position, 0));
  const float diagonal = glm::length(BoundsAround(UnitWideQuad()).Size());
  // Pads the centres by the full diagonal at the largest size, which covers any rotation as long
  // as the sprite's origin lies within it. Scale runs from 1 to endScale, so the larger of the two
  // counts.
  const Vec3 reach(Vec2(diagonal * _settings.size.y * std::max(_settings.endScale, 1.0f)), 0);
  return {bounds.min - reach, bounds.max + reach};
}

void ParticleSystem::DrawSurface(DrawQueue& queue, const Surface& surface) {
  queue.Use(surface.material, _sprite ? _sprite->GetTexture().Get() : nullptr, &surface.block);

  const Quad shape = UnitWideQuad();
  for (const Particle& particle : _particles) {
    const float life = Clamp01(particle.age / particle.lifetime);
    // Carries both rotation and scale. With up, the same vector turned by 90 degrees, it places
    // each corner without a matrix.
    const Vec2 right = Heading(particle.rotation) * particle.size * Lerp(1, _settings.endScale, life);
    const Vec2 up(-right.y, right.x);
    const Color32 color = ColorAt(life);

    Quad quad = shape;
    for (Vertex& corner : quad) {
      corner.position = Vec3(particle.position + right * corner.position.x + up * corner.position.y, 0);
      corner.color = color;
    }
    queue.AddQuad(quad, &GetNode().LocalToWorld());
  }
}

}  // namespace engine
