#pragma once

namespace Tessel {

// What the game server keeps of a map resource that has been worked on.
struct MapItemResourceSaveData {
  int SpriteID = 0;
  int Value = 0;  // The durability left.
};

}  // namespace Tessel
