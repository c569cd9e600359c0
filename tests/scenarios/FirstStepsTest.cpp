#include <gtest/gtest.h>

#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;
using FirstSteps = support::Scenario;

TEST_F(FirstSteps, TheIslandOpens) {
  game.Start(Save::AfterTutorial);
  game.RunFor(1);
  game.Screenshot("first_island");
}

}  // namespace
}  // namespace Tessel
