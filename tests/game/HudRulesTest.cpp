#include <gtest/gtest.h>

#include "game/hud/main/RunningCounter.h"

namespace Tessel {
namespace {

int ShownAfter(RunningCounter& counter, int milliseconds) {
  for (int t = 0; t < milliseconds; t += 10) counter.Advance(10);
  return counter.Shown();
}

TEST(RunningCounter, RunsToItsTargetAndCountsArrivalsOnTopOfIt) {
  RunningCounter spend;
  spend.Reset(100);
  spend.Retarget(97);
  spend.Advance(10);
  EXPECT_EQ(spend.Shown(), 100) << "falling, it shows the ceiling of the running value";
  EXPECT_EQ(ShownAfter(spend, 150), 97);

  RunningCounter arrivals;
  arrivals.Reset(100);
  arrivals.Retarget(170, 50);
  EXPECT_EQ(ShownAfter(arrivals, 700), 150) << "one icon of two has arrived";
  arrivals.Retarget(170, 20);
  EXPECT_EQ(ShownAfter(arrivals, 700), 170);

  // An arrival adds its amount whole, even past the balance; only a target that has reached the balance stays there.
  RunningCounter past;
  past.Reset(100);
  past.Retarget(120, 50);
  EXPECT_EQ(ShownAfter(past, 700), 150);
  past.Retarget(120, 50);
  EXPECT_EQ(ShownAfter(past, 700), 120);
}

}  // namespace
}  // namespace Tessel
