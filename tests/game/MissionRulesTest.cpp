/*
 * Checks how a number is read from a mission tag and which cells a trail through corner points
 * covers.
 */
#include <gtest/gtest.h>

#include "game/hud/getway/ShowWayGetWay.h"
#include "game/missions/actions/ExploringActions.h"

namespace Tessel {
namespace {

TEST(MissionRules, ATagCountsByItsWholeNumber) {
  // A letter, digits and then the end or a semicolon are needed; anything else gives 0.
  const std::pair<const char*, int> cases[] = {{"m12", 12}, {"c12;3", 12}, {"m123", 123}, {"m12x;", 0},
                                               {"12", 0},   {"m", 0},      {"", 0}};
  for (const auto& [tag, number] : cases) EXPECT_EQ(MissionActionClearTag::TagNumber(tag), number) << tag;
}

TEST(MissionRules, ATrailRunsDiagonallyAndThenStraight) {
  // The corner 3,2 appears twice, as the end of one leg and the start of the next.
  const std::vector<GridIndex> trail{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {3, 2}, {3, 1}};
  EXPECT_EQ(ShowWayGetWay::GetAllPoints({{0, 0}, {3, 2}, {3, 1}}), trail);
  EXPECT_TRUE(ShowWayGetWay::GetAllPoints({{4, 4}}).empty());
}

}  // namespace
}  // namespace Tessel
