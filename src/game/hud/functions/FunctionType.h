#pragma once

namespace Tessel {

// The features that open as the player progresses.
enum class FunctionType {
  Mission = 1,
  Sign = 2,
  Bomb = 3,
  Map = 4,
  Collect = 5,
  Online = 6,
  Music = 7,
  Market = 8,
  Charge = 9,
  Setting = 10,
  Partner = 11,
};

}  // namespace Tessel
