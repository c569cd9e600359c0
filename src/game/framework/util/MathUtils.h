#pragma once

#include <span>
#include <utility>

namespace Tessel {

// Angle wrapping, stepping towards a target, a cheap random cycle and fast approximations.
class MathUtils {
 public:
  static constexpr float EPSILON = 1e-06f;
  static constexpr float PI = 3.1415927f;
  static constexpr float TWO_PI = 6.2831855f;
  static constexpr float HALF_PI = 1.5707964f;
  static constexpr float ONE_HALF_PI = 4.712389f;

  // The next of 120 fixed values from 0.01 to 0.99. All callers share one position in the cycle.
  static float RandomValue();
  static float RandomBeteen(float low, float top) { return (top - low) * RandomValue() + low; }
  // 0 to range - 1.
  static int RandomInt(int range);

  // Exchanges `num` random pairs; -1 means as many as there are elements.
  template <class T>
  static std::span<T> Shuffle(std::span<T> objects, int num) {
    const int size = static_cast<int>(objects.size());
    for (int rounds = num == -1 ? size : num; rounds > 0; --rounds) {
      const int a = RandomInt(size);
      const int b = RandomInt(size);
      if (a != b) std::swap(objects[a], objects[b]);
    }
    return objects;
  }

  // Into [0, 2 pi) and [0, 360).
  static float RegularDirection(float direction);
  static float RegularAngle(float angle);

  // Moves `current` by the size of `delta` towards `to`; true once it is there.
  static bool LerpDelta(float& current, float to, float delta);
  static bool Lerp(float& current, float to, float speed, float deltaTime);
  static float LerpFloat(float from, float to, float factor);
  static bool Approximately(float a, float b);

  // From tables, to within about 0.003.
  static void InitOptimizeTable();
  static float Sin(float value);
  static float Cos(float value);
  static void SinAndCos(float value);
  static inline float LastSinValue = 0;
  static inline float LastCosValue = 0;

  static float Sqrt(float w);
  static bool inScope(float p1x, float p1y, float p2x, float p2y, float scopex, float scopey);
  static float fastApproxDistance(float p1x, float p1y, float p2x, float p2y);
  static float fastApproxDeltaDistance(float deltax, float deltay);
  // Takes x first, unlike the standard function.
  static float atan2(float deltax, float deltay);
};

}  // namespace Tessel
