// Vectors, colours, rectangles and the scalar helpers. Angles are in degrees unless a name says otherwise.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

// The build has glm initialise these: vectors to zero, the others to identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  // Reads RRGGBB or RRGGBBAA, with or without "#".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  // Has no area when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
  Vec3 min;
  Vec3 max;

  static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const;
  void Include(Vec3 point);
};

// Real to integer: all of these saturate, and give 0 for NaN. Rounding takes halves to even.
int ToInt(double value);
int64_t ToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
float Round(float value);

// Unlike `std::clamp`, safe for bounds in the wrong order: `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}

// NaN gives 0.
constexpr float Clamp01(float value) {
  return value > 1 ? 1 : value > 0 ? value : 0;
}

// `t` is clamped to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
float InverseLerp(float from, float to, float value);

// `value` wrapped into 0..length.
float Repeat(float value, float length);
// The shortest turn, in -180..180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// A critically damped step towards `to`; `velocity` is kept by the caller between steps.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

// Euler angles turn about z, then x, then y. Those read back lie in 0..360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
// Turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace engine
