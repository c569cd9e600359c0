/*
 * Turns the place and direction codes of a tutorial row into offsets and angles. Side splits a
 * code into one sign per axis, and the public methods scale the result.
 */
#include "game/missions/tutorial/NewHandLayout.h"

#include <map>

namespace Tessel {
namespace {

constexpr float kSideMargin = 50;
constexpr float kTopMargin = 100;
constexpr float kBottomMargin = 50;
constexpr float kDiagonal = 0.707f;
constexpr float kHandTravel = 200;

// Each axis is -1, 0 or 1.
Vec2 Side(int code) {
  const auto sign = [](int digit) { return digit == 1 ? 1 : digit == 2 ? -1 : 0; };
  // Tens digit 1 means left, hence the minus: 12 gives (-1, -1), the lower left.
  return Vec2(-sign(code / 10), sign(code % 10));
}

}  // namespace

Vec2 NewHandLayout::TextBoxPos(int descPos, Vec2 boxSize, Vec2 screenSize) {
  const Vec2 side = Side(descPos);
  const Vec2 margin(kSideMargin, side.y > 0 ? kTopMargin : kBottomMargin);
  // A 400 by 200 box on a 1600 by 900 screen with code 11 lands at (-550, 250).
  return side * ((screenSize - boxSize) * 0.5f - margin);
}

NewHandLayout::Pose NewHandLayout::ArrowPose(int arrowDir, float distance) {
  static const std::map<int, float> kAngles = {{1, 0},    {2, 180},  {10, 90},  {11, 45},
                                               {12, 135}, {20, 270}, {21, 315}, {22, 225}};
  const int direction = arrowDir == 0 ? 1 : arrowDir;
  if (!kAngles.contains(direction)) return {};

  const Vec2 side = Side(direction);
  // The factor keeps diagonal arrows at the same distance: 100 becomes about 70.7 per axis.
  return {side * distance * (side.x != 0 && side.y != 0 ? kDiagonal : 1), kAngles.at(direction)};
}

NewHandLayout::Pose NewHandLayout::HandPose(int handDir) {
  static const std::map<int, float> kAngles = {{1, 485},  {2, 305},  {10, 215}, {11, 180},
                                               {12, 270}, {20, 395}, {21, 450}};
  // Code 22 needs no angle: from the lower right, the unturned hand already points at the target.
  return {Side(handDir) * kHandTravel, kAngles.contains(handDir) ? kAngles.at(handDir) : 0};
}

}  // namespace Tessel
