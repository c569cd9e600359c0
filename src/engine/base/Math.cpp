/*
 * Supplies saturating conversions, rectangle and box tests, interpolation, damping and rotations
 * on glm types. Scalar and vector forms of damping share one template, as do the two vector sizes
 * of normalising, and the conversions to integers end in one saturating cast. Nothing here keeps
 * state between calls: damping changes the velocity that the caller passes in and must keep for
 * the next step.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestVector = 1e-5f;

// A double outside the integer's range has no defined cast, so it ends at the nearer limit. NaN
// fails both comparisons and is caught first. The largest int64_t rounds up to 2^63 as a double,
// so the test must be >= to stop exactly that value.
template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

template <class Vector>
Vector Direction(Vector vector) {
  const float length = glm::length(vector);
  return length > kShortestVector ? vector / length : Vector(0);
}

// Solves a critically damped spring exactly over the step. From 10 towards 0 at rest, with a
// smooth time of 1 and a step of 0.5: omega is 2, decay 0.368 and push 10, so the result is 20 *
// 0.368 = 7.36 and the velocity -7.36.
template <class Value>
Value Damp(Value from, Value to, Value& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 0.0001f);
  const float decay = std::exp(-omega * deltaTime);
  const Value offset = from - to;
  const Value push = (velocity + omega * offset) * deltaTime;
  const Value result = to + (offset + push) * decay;

  // Positive when the result lies beyond the target as seen from the start; the value then stops
  // at the target, at rest.
  const bool overshot = glm::dot(to - from, result - to) > 0;
  velocity = overshot ? Value(0) : (velocity - omega * push) * decay;
  return overshot ? to : result;
}

// Rounding noise just below 0 must not come out as 360.
float NormalisedDegrees(float radians) {
  const float degrees = radians * kRadToDeg;
  return degrees < -0.001f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;

  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  return text.size() == 6 ? FromRgb(bits) : FromRgb(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // Raising the far corner to the near one gives rectangles that do not meet a size of 0 instead
  // of a negative one.
  return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Contains(Vec3 point) const {
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

int ToInt(double value) {
  return Saturate<int>(value);
}
int64_t ToInt64(double value) {
  return Saturate<int64_t>(value);
}
int RoundToInt(double value) {
  return ToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
  return ToInt(std::floor(value));
}
int CeilToInt(double value) {
  return ToInt(std::ceil(value));
}
float Round(float value) {
  return std::nearbyint(value);
}

float Lerp(float from, float to, float t) {
  return from + (to - from) * Clamp01(t);
}
Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * Clamp01(t);
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
  return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  // For -30 and 360 the floor is -1, which gives 330; the clamp holds back rounding at the ends.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 350 to 10 the turn is 20; from 10 to 350 it is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float from, float to, float maxStep) {
  if (std::abs(to - from) <= maxStep) return to;
  return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  if (distance == 0 || distance <= maxStep) return to;
  return from + (to - from) / distance * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
  return Direction(vector);
}
Vec3 Normalized(Vec3 vector) {
  return Direction(vector);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  // The rightmost turn applies first: z, then x, then y. ToEuler takes the matrix apart by the
  // same order.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can carry the sine just past 1, where asin gives NaN.
  const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);

  // Looking straight up or down, y and z turn about the same axis; y is given all of it.
  const bool upright = std::abs(sinX) > 0.99999f;
  const float y = upright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = upright ? 0 : std::atan2(m[0][1], m[1][1]);
  return {NormalisedDegrees(std::asin(sinX)), NormalisedDegrees(y), NormalisedDegrees(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return Quat();

  // The cross product drops the part of up that lies along forward, so up need not be at right
  // angles to it.
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) x = Normalized(glm::cross(Vec3(z.y, z.z, -z.x), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
