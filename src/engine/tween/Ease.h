#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How a change is spread over its time. After `Linear` they come in families of in, out and in-out.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The share of the change that is done at `t` in 0..1. Exactly 0 and 1 at the ends; some eases overshoot between them.
float Evaluate(Ease ease, float t);

// Reads an enumerator's name in any case, such as "outBack".
bool ParseField(std::string_view text, Ease& ease);

}  // namespace engine
