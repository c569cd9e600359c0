/*
 * Checks the candy jar's timing and filling rules on a plain CandyVO, with the time passed in as
 * an argument, so no clock is involved.
 */
#include <gmock/gmock.h>

#include "game/events/candy/CandyVO.h"

namespace Tessel {
namespace {

using testing::ElementsAre;

// Open for 10 seconds, closed for 5, counted from second 1000.
CandyVO Jar() {
  CandyVO jar;
  jar.openDuration = 10;
  jar.closeDuration = 5;
  jar.firstOpenTime = 1000;
  jar.step1 = 10;
  jar.step2 = 100;
  return jar;
}

TEST(CandyRules, WindowsTakeTurnsFromTheFirstOpening) {
  // Seconds since the first opening; then whether it is open and the seconds left.
  for (const std::array<int, 3>& row :
       {std::array{0, 1, 10}, {10, 1, 0}, {11, 0, 4}, {15, 0, 0}, {16, 1, 9}, {30, 1, 10}, {41, 0, 4}, {-5, 1, 15}}) {
    // At 41, two rounds of 15 leave 11, one second into the closed time with 4 left. At -5 the
    // wait is added to the first window: 5 + 10 = 15.
    CandyVO jar = Jar();
    jar.UpdateStateAndRemainTime(jar.firstOpenTime + row[0]);
    EXPECT_THAT(row, ElementsAre(row[0], jar.IsOpen(), jar.remainingTime));
  }
}

TEST(CandyRules, HalfTheStrengthGoesInAndAFullJarShowsItsLastPicture) {
  CandyVO jar = Jar();
  // Halves rounded down one by one would total 4, and rounded up 7.
  for (const int phy : {1, 2, 3, 5, 0}) jar.AddProgress(phy);
  EXPECT_EQ(jar.currentProgress, 5);
  EXPECT_FALSE(jar.CanBuy());

  jar.limitCount = 1;
  for (const auto& [progress, level] : {std::pair{0, 0}, {30, 1}, {50, 2}, {75, 3}, {99, 3}}) {
    jar.currentProgress = progress;
    EXPECT_EQ(jar.GetJarIcon(), Format("UI/candy/candy_guan{0}", level)) << progress;
  }
  EXPECT_TRUE(jar.CanBuy());

  // Half of 10 would take 99 to 104, but progress stops at step2.
  jar.AddProgress(10);
  EXPECT_EQ(jar.currentProgress, 100);
  EXPECT_TRUE(jar.IsEnough());
  EXPECT_EQ(jar.GetJarIcon(), "UI/candy/candy_guan4");
}

}  // namespace
}  // namespace Tessel
