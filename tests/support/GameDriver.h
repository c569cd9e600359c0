#pragma once

#include <gtest/gtest.h>

#include "tests/support/GameRun.h"

namespace support {

// Plays the game as a player would.
class GameDriver : public GameRun {};

// The fixture of every scenario.
class Scenario : public testing::Test {
 protected:
  GameDriver game;
};

}  // namespace support
