#pragma once

namespace Tessel {

// The bombType column of Bomb.
enum class BombType {
  None = 0,
  Place = 1,  // Stands on the map and is set off there.
  UI = 2,     // Dragged from the HUD.
};

}  // namespace Tessel
