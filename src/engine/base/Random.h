#pragma once

#include <cstdint>

namespace engine {

// A source of random numbers that gives the same series for the same seed on every machine.
class Random {
 public:
  // Seeded from the shared source, so that one seed in a test settles every source.
  Random();
  explicit Random(uint64_t seed) : _state(seed) {}

  // The main thread's source for whatever needs no series of its own.
  static Random& Shared();

  // In [0, count), or 0 when there is nothing to choose from.
  int Next(int count) { return Range(0, count); }
  // In [min, max), or `min` when the range is empty.
  int Range(int min, int max);
  // In [min, max].
  float Range(float min, float max);
  // In [0, 1).
  double NextDouble();

 private:
  uint64_t NextBits();

  uint64_t _state;
};

}  // namespace engine
