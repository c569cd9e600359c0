/*
 * Gathers numbers that are fixed at compile time and need no instance of the struct.
 */
#pragma once

#include <cstdint>

namespace Tessel {

// Plain constants that several features share.
struct CommonConst {
  static constexpr int TEAM_READ = 0;
  static constexpr int TEAM_BLUE = 1;
  static constexpr int TEAM_YELLOW = 2;
  static constexpr int TEAM_GREEN = 3;
  // Not next to the others: 3 is followed by 9, so a loop over the teams can't simply run up to
  // this value.
  static constexpr int TEAM_SYSTEM = 9;

  // Kinds of resource shop.
  static constexpr uint8_t TYPE_PHY_SHOP = 1;
  static constexpr uint8_t TYPE_DYNAMITE_SHOP = 2;
  static constexpr uint8_t TYPE_WORKER_SHOP = 3;

  static constexpr int MAP_UI_TOP_OFFSET = 210;
  static constexpr int MAP_UI_BOTTOM_OFFSET = 100;
  static constexpr int MAP_UI_LEFT_OFFSET = 340;

  // Milliseconds.
  static constexpr int BOMBTIME = 4000;
  static constexpr int ARROWSHOWTIME = 5000;
  static constexpr int ARROWDELAYSHOWTIME = 500;
};

}  // namespace Tessel
