/*
 * Steps a 64-bit state by a fixed amount and scrambles it; the ranges and fractions are cut from
 * those bits.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

Random::Random() : _state(Shared().NextBits()) {}

Random& Random::Shared() {
  static Random shared(std::random_device{}());
  return shared;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;

  // Widened first, since the width from -2000000000 to 2000000000 does not fit an int.
  const auto width = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % width));
}

float Random::Range(float min, float max) {
  return min + (max - min) * static_cast<float>(NextDouble());
}

double Random::NextDouble() {
  // A double holds 53 bits exactly, so the largest result stays just below 1.
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

// SplitMix64.
uint64_t Random::NextBits() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace engine
