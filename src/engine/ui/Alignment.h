// Where something sits in a larger rectangle, and the margins around it.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class Axis { Horizontal, Vertical };

inline constexpr Axis kBothAxes[] = {Axis::Horizontal, Axis::Vertical};

inline float& Along(Axis axis, Vec2& vector) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(Axis axis, const Vec2& vector) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}

// How much of the spare room lies to the left (x) and above (y).
Vec2 LeadingShare(Alignment alignment);

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Leading() const { return {left, top}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

bool ParseField(std::string_view text, Alignment& value);
bool ParseField(std::string_view text, Axis& value);
// "all", "horizontal vertical" or "left top right bottom".
bool ParseField(std::string_view text, Padding& value);

}  // namespace engine
