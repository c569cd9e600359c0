/*
 * Provides wrapping, stepping, table-based randomness and approximate maths. Sine and cosine share
 * one pair of tables, built on first use and read through a common index function. The random
 * methods draw from one fixed cycle whose position persists between calls, and SinAndCos leaves
 * its results in static fields that the next call overwrites.
 */
#include "game/framework/util/MathUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Random.h"
#include "game/Prelude.h"

namespace Tessel {
namespace {

constexpr int kTrigTableSize = 4095;
// Clears the lowest bit and everything above twelve bits, so an index is even and lies between 0
// and 4094, inside the table. The factor is the table size divided by a full turn, and the angle
// unit is its inverse.
constexpr int kTrigTableSizeMask = 4094;
constexpr float kTrigTableFactor = 651.7395f;
constexpr float kTrigTableAngleUnit = 0.0015343555f;

constexpr std::array kRandTable = {
    0.06f, 0.83f, 0.74f, 0.15f, 0.33f, 0.91f, 0.21f, 0.67f, 0.95f, 0.13f, 0.64f, 0.42f, 0.93f, 0.33f, 0.58f,
    0.23f, 0.01f, 0.05f, 0.68f, 0.91f, 0.43f, 0.15f, 0.60f, 0.79f, 0.90f, 0.25f, 0.39f, 0.27f, 0.94f, 0.88f,
    0.48f, 0.02f, 0.26f, 0.49f, 0.87f, 0.11f, 0.27f, 0.76f, 0.17f, 0.53f, 0.03f, 0.57f, 0.38f, 0.78f, 0.22f,
    0.50f, 0.34f, 0.61f, 0.85f, 0.52f, 0.89f, 0.67f, 0.84f, 0.59f, 0.45f, 0.63f, 0.30f, 0.21f, 0.96f, 0.35f,
    0.44f, 0.32f, 0.64f, 0.66f, 0.04f, 0.62f, 0.95f, 0.46f, 0.36f, 0.77f, 0.97f, 0.16f, 0.41f, 0.37f, 0.70f,
    0.14f, 0.24f, 0.40f, 0.61f, 0.19f, 0.92f, 0.38f, 0.18f, 0.72f, 0.06f, 0.83f, 0.50f, 0.72f, 0.80f, 0.74f,
    0.86f, 0.99f, 0.82f, 0.81f, 0.29f, 0.16f, 0.73f, 0.98f, 0.55f, 0.71f, 0.94f, 0.31f, 0.09f, 0.54f, 0.56f,
    0.12f, 0.05f, 0.28f, 0.65f, 0.08f, 0.75f, 0.47f, 0.13f, 0.69f, 0.10f, 0.07f, 0.84f, 0.51f, 0.20f, 0.42f};

struct TrigTables {
  TrigTables() {
    float angle = 0;
    for (int i = 0; i < kTrigTableSize; ++i, angle += kTrigTableAngleUnit) {
      sines[i] = static_cast<float>(std::sin(double{angle}));
      cosines[i] = static_cast<float>(std::cos(double{angle}));
    }
  }

  std::array<float, kTrigTableSize> sines;
  std::array<float, kTrigTableSize> cosines;
};

// The local static is built once, on the first call; InitOptimizeTable only brings that cost
// forward.
const TrigTables& Tables() {
  static const TrigTables tables;
  return tables;
}

int TrigIndex(float value) {
  // For 1 radian the product 651.7 becomes 651 and the mask makes it 650. The complement sends
  // small negative angles to the table's end: 0 becomes -1, which masks to 4094.
  const int index = value >= 0 ? ToInt(value * kTrigTableFactor) : ~ToInt(-value * kTrigTableFactor);
  return index & kTrigTableSizeMask;
}

float Wrap(float value, float turn) {
  // fmod keeps the sign of the value, so -90 with a turn of 360 leaves -90, and adding the turn
  // gives 270.
  const float rest = std::fmod(value, turn);
  if (rest >= 0) return rest;
  // A tiny negative rest plus the turn can round to the turn itself; returning 0 then keeps the
  // upper end excluded.
  return rest + turn < turn ? rest + turn : 0;
}

}  // namespace

float MathUtils::RandomValue() {
  // The starting point is drawn once per run; after that the sequence is fixed.
  static size_t nextRandId = Random::Shared().Next(Count(kRandTable));
  nextRandId = (nextRandId + 1) % kRandTable.size();
  return kRandTable[nextRandId];
}

int MathUtils::RandomInt(int range) {
  // The table's largest value is 0.99, so a range of 10 gives at most 9.9, cut to 9. Shuffle uses
  // the result as an index and relies on it staying below the range.
  return ToInt(RandomValue() * static_cast<float>(range));
}

float MathUtils::RegularDirection(float direction) {
  return Wrap(direction, TWO_PI);
}

float MathUtils::RegularAngle(float angle) {
  return Wrap(angle, 360);
}

bool MathUtils::LerpDelta(float& current, float to, float delta) {
  if (std::abs(current - to) <= EPSILON) return true;

  // The direction is fixed before the step, so an overshoot shows as a negative remainder. From 0
  // to 1 by 0.4 the values are 0.4, 0.8, then 1.2, which is set to exactly 1.
  const bool rising = current < to;
  current += rising ? std::abs(delta) : -std::abs(delta);
  const bool arrived = (rising ? to - current : current - to) < EPSILON;
  if (arrived) current = to;
  return arrived;
}

bool MathUtils::Lerp(float& current, float to, float speed, float deltaTime) {
  return LerpDelta(current, to, speed * deltaTime);
}

float MathUtils::LerpFloat(float from, float to, float factor) {
  // The factor is clamped, so the result stays between the ends: 10 to 20 at 0.25 gives 12.5.
  if (factor < 0) return from;
  return factor >= 1 ? to : from + (to - from) * factor;
}

bool MathUtils::Approximately(float a, float b) {
  return std::abs(a - b) < EPSILON;
}

void MathUtils::InitOptimizeTable() {
  Tables();
}

float MathUtils::Sin(float value) {
  return Tables().sines[TrigIndex(value)];
}

float MathUtils::Cos(float value) {
  return Tables().cosines[TrigIndex(value)];
}

// Read both fields before anything calls this again, as all callers share them.
void MathUtils::SinAndCos(float value) {
  LastSinValue = Sin(value);
  LastCosValue = Cos(value);
}

// Newton's iteration. Large values never come within the tolerance in single precision, hence the bound on the steps.
float MathUtils::Sqrt(float w) {
  constexpr float kTolerance = 1e-05f;
  constexpr int kMaxSteps = 128;
  // Zero must leave here, since the first estimate would be 0 and the division below would fail.
  if (w <= 0) return 0;

  float estimate = w / 4;
  for (int step = 0; step < kMaxSteps; ++step) {
    const float quotient = w / estimate;
    // For 4 the estimates run 1, 2.5, 2.05, 2.0006 and then settle at 2.
    estimate = (estimate + quotient) / 2;
    if (std::abs(estimate - quotient) <= kTolerance) break;
  }
  return estimate;
}

bool MathUtils::inScope(float p1x, float p1y, float p2x, float p2y, float scopex, float scopey) {
  // The scopes are half sizes of a box around the second point, and a point exactly on its edge is
  // outside.
  return std::abs(p1x - p2x) < scopex && std::abs(p1y - p2y) < scopey;
}

float MathUtils::fastApproxDistance(float p1x, float p1y, float p2x, float p2y) {
  return fastApproxDeltaDistance(p1x - p2x, p1y - p2y);
}

float MathUtils::fastApproxDeltaDistance(float deltax, float deltay) {
  constexpr float kShorterSideWeight = 0.43f;
  const float x = std::abs(deltax);
  const float y = std::abs(deltay);
  // Sides 3 and 4 give 4 + 0.43 * 3 = 5.29 instead of 5. The result is exact along an axis and
  // otherwise at most about 9% too long.
  return std::max(x, y) + kShorterSideWeight * std::min(x, y);
}

float MathUtils::atan2(float deltax, float deltay) {
  constexpr float kNearlyVertical = 0.01f;
  // Close to the vertical the angle snaps to a quarter turn up or down, and a deltay of 0 counts
  // as down.
  if (std::abs(deltax) > kNearlyVertical) return std::atan2(deltay, deltax);
  return deltay > 0 ? HALF_PI : -HALF_PI;
}

}  // namespace Tessel
