// What all drawing is made of: vertices, quads and the boxes around them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/Math.h"

namespace engine {

// A colour in bytes, with straight alpha.
struct Color32 {
  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
  // Components outside 0..1 are clamped, and NaN gives 0.
  Color32(const Color& color) : Color32(Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)) {}

  constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const Color32&) const = default;

  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

 private:
  static uint8_t Byte(float value) { return static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255)); }
};

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color32 color;
};

// Bottom left, top left, top right, bottom right.
using Quad = std::array<Vertex, 4>;
inline constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 2, 3, 0};

inline Quad MakeQuad(Vec2 min, Vec2 max, Color32 color = {}, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
  return {{{{min, 0}, uvMin, color},
           {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
           {{max, 0}, uvMax, color},
           {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color}}};
}

Bounds BoundsAround(std::span<const Vertex> vertices);
// The box around `bounds` after an affine transform.
Bounds TransformBounds(const Bounds& bounds, const Mat4& transform);
// False for a perspective projection.
bool IsAffine(const Mat4& transform);

}  // namespace engine
