/*
 * Converts between cell steps, screen moves, facings and angles by way of one table. Lookups by
 * facing go through FacingOf, and lookups by step go through BySigns, which looks only at the
 * signs of the row and column differences. The public methods differ in how they prepare those
 * differences.
 */
#include "game/behaviour/MapAIUtils.h"

#include <cmath>

namespace Tessel {

namespace {

using enum MapAIDirection;

struct Facing {
  MapAIDirection direction;
  int rowStep;
  int colStep;
  float angle;
  MapAIDirection vertical;
  MapAIDirection horizontal;
};

// In the order of the enum, because FacingOf uses its value as the index. The nine rows cover
// every pair of signs once, so the search in BySigns always finds one.
constexpr Facing kFacings[] = {
    {None, 0, 0, 180, None, None},   {Down, -1, -1, 180, Down, None},    {RightDown, -1, 0, 135, Down, Right},
    {Right, -1, 1, 90, None, Right}, {LeftDown, 0, -1, 225, Down, Left}, {RightUp, 0, 1, 45, Up, Right},
    {Left, 1, -1, 270, None, Left},  {LeftUp, 1, 0, 315, Up, Left},      {Up, 1, 1, 0, Up, None},
};

const Facing& FacingOf(MapAIDirection dir) {
  // A value outside the enum, even a negative one, falls back to the row for None.
  const auto index = static_cast<size_t>(dir);
  return kFacings[index < std::size(kFacings) ? index : 0];
}

template <class T>
int Sign(T value) {
  return (value > 0) - (value < 0);
}

MapAIDirection BySigns(int rows, int cols) {
  const auto matches = [&](const Facing& facing) {
    return facing.rowStep == Sign(rows) && facing.colStep == Sign(cols);
  };
  return std::ranges::find_if(kFacings, matches)->direction;
}

}  // namespace

float MapAIUtils::niceAngle(float angle) {
  angle = std::fmod(angle, 360.0f);
  if (angle < 0) angle += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
  return angle < 360 ? angle : 0;
}

float MapAIUtils::niceDeltaAngle(float srcagl, float tgtagl) {
  // From 350 to 10 the difference is -340, which becomes a turn of 20.
  const float delta = niceAngle(tgtagl) - niceAngle(srcagl);
  if (delta > 180) return delta - 360;
  return delta < -180 ? delta + 360 : delta;
}

MapAIDirection MapAIUtils::getNeighborDirection(int srcrow, int srccol, int tgrow, int tgcol) {
  const int rows = tgrow - srcrow;
  const int cols = tgcol - srccol;
  // One difference of 1 is enough: 1 row and 5 columns give Up.
  return std::abs(rows) == 1 || std::abs(cols) == 1 ? BySigns(rows, cols) : None;
}

MapAIDirection MapAIUtils::getFarAwayDirection(int srcrow, int srccol, int tgrow, int tgcol) {
  const int rows = tgrow - srcrow;
  const int cols = tgcol - srccol;
  // The shorter distance is dropped: 3 rows and -1 column give LeftUp. Equal distances both count,
  // so 3 and 3 give Up.
  return BySigns(std::abs(rows) >= std::abs(cols) ? rows : 0, std::abs(cols) >= std::abs(rows) ? cols : 0);
}

MapAIDirection MapAIUtils::getDirection(float deltax, float deltay) {
  // The screen's axes run diagonally across the cells. A move to the right, (1, 0), is row -1 and
  // column 1, hence Right. Taking signs first makes any slanted move count as an exact diagonal.
  return BySigns(Sign(deltay) - Sign(deltax), Sign(deltay) + Sign(deltax));
}

Vec2Int MapAIUtils::StepOf(MapAIDirection dir) {
  return {FacingOf(dir).colStep, FacingOf(dir).rowStep};
}

float MapAIUtils::CompatibleUpDownAngle(MapAIDirection dir) {
  return FacingOf(dir).angle;
}

MapAIDirection MapAIUtils::CompatibleUpDownDirection(MapAIDirection dir) {
  return FacingOf(dir).vertical;
}

MapAIDirection MapAIUtils::CompatibleLeftRightDirection(MapAIDirection dir) {
  return FacingOf(dir).horizontal;
}

}  // namespace Tessel
