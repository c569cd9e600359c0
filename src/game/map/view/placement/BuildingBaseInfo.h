#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The measures and colours that a footprint's shadow and grid are drawn with.
class BuildingBaseInfo {
 public:
  static constexpr Color BASE_COLOR{0.37f, 0.89f, 0.37f, 1};
  static constexpr Color SECOND_COLOR{1, 0.26f, 0.38f, 1};
  static constexpr Color SHADOW_COLOR{0.3f, 0.3f, 0.3f, 0.9f};

  // In world units.
  float OffY() const { return static_cast<float>(OffsetY) / PointPixel; }
  Vec2 HalfCell() const { return Vec2(0.5f, 0.25f) * static_cast<float>(CellSize) / PointPixel; }
  bool operator==(const BuildingBaseInfo&) const = default;

  float PointPixel = 100;  // Map pixels in a world unit.
  int CellSize = 64;       // Map pixels, as is the offset.
  int OffsetY = 0;
  int RowCount = 0;
  int ColCount = 0;
  Color BaseColor = BASE_COLOR;      // Free cells and arrowheads.
  Color SecondColor = SECOND_COLOR;  // Blocked cells.
  Color ShadowColor = SHADOW_COLOR;
};

}  // namespace Tessel
