/*
 * Computes easing curves from one table of ease-in functions. An `Ease` after `Linear` is a number
 * that splits into a family and a side, and `Evaluate` derives the out and in-out sides by
 * mirroring the ease-in curve. `ParseField` runs through the same numbering to match names.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Collections.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

enum class Side { In, Out, InOut };

// In the order of `Side`, which is also the enumerators' order within a family.
constexpr std::string_view kSideNames[] = {"in", "out", "inout"};
constexpr int kSideCount = 3;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
  // 7.5625 is 2.75 squared, so neighbouring arcs both reach 1 where they meet.
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

struct Family {
  std::string_view name;
  float (*easeIn)(float t);
};

// The order must match the families in `Ease`, since the position is the only link.
constexpr Family kFamilies[] = {
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); }},
    {"back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"bounce", [](float t) { return 1 - BounceOut(1 - t); }},
};

}  // namespace

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  const int index = static_cast<int>(ease) - 1;
  // The ends are returned directly because some curves miss them: "expo" gives 2^-10 at 0.
  if (t == 0 || t == 1 || index < 0 || index >= Count(kFamilies) * kSideCount) return t;

  const auto easeIn = kFamilies[index / kSideCount].easeIn;
  // `InOutQuad` is 6, so its index 5 gives family 1 and side 2. At 0.75 the result is 1 - 0.5 *
  // 0.5 / 2 = 0.875.
  const auto side = static_cast<Side>(index % kSideCount);
  if (side == Side::In) return easeIn(t);
  if (side == Side::Out) return 1 - easeIn(1 - t);
  return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

bool ParseField(std::string_view text, Ease& ease) {
  const std::string name = ToLower(text);
  for (int index = 0; index < Count(kFamilies) * kSideCount; ++index) {
    if (name != Format("{0}{1}", kSideNames[index % kSideCount], kFamilies[index / kSideCount].name)) continue;
    ease = static_cast<Ease>(index + 1);
    return true;
  }

  // An unknown name also leaves `Linear` behind, but returns false.
  ease = Ease::Linear;
  return name == "linear";
}

}  // namespace engine
