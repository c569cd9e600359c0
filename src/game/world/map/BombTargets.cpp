#include "game/world/map/BombTargets.h"

namespace Tessel {

std::vector<GridIndex> RingCells(GridIndex centre, int distance) {
  if (distance == 0) return {centre};

  std::vector<GridIndex> cells;
  for (int col = centre.Col - distance; col <= centre.Col + distance; ++col) {
    cells.push_back({centre.Row - distance, col});
    cells.push_back({centre.Row + distance, col});
  }
  for (int row = centre.Row - distance + 1; row < centre.Row + distance; ++row) {
    cells.push_back({row, centre.Col - distance});
    cells.push_back({row, centre.Col + distance});
  }
  return cells;
}

BombTargets SpendBombPower(int power, int maxDistance, const std::function<BombTargets(int distance)>& ringAt) {
  BombTargets targets;
  int left = power;
  for (int distance = 0; distance <= maxDistance; ++distance) {
    for (const auto& [spriteId, durability] : ringAt(distance)) {
      targets[spriteId] = std::min(durability, left);
      left -= durability;
      if (left <= 0) return targets;
    }
  }
  return targets;
}

}  // namespace Tessel
