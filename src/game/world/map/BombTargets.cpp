/*
 * Lists the cells of a square ring, and spreads a bomb's power over rings of targets from the
 * centre outwards.
 */
#include "game/world/map/BombTargets.h"

namespace Tessel {

std::vector<GridIndex> RingCells(GridIndex centre, int distance) {
  // The loop below would list the centre twice.
  if (distance == 0) return {centre};

  std::vector<GridIndex> cells;
  for (int col = centre.Col - distance; col <= centre.Col + distance; ++col) {
    cells.push_back({centre.Row - distance, col});
    cells.push_back({centre.Row + distance, col});
  }
  // Leaves out the corners, which the first loop has added. Distance 1 gives 6 + 2 = 8 cells.
  for (int row = centre.Row - distance + 1; row < centre.Row + distance; ++row) {
    cells.push_back({row, centre.Col - distance});
    cells.push_back({row, centre.Col + distance});
  }
  return cells;
}

namespace {

int Sum(const BombTargets& targets) {
  int sum = 0;
  for (const auto& [spriteId, durability] : targets) sum += durability;
  return sum;
}

}  // namespace

BombTargets SpendBombPower(int power, int maxDistance, const std::function<BombTargets(int distance)>& ringAt) {
  BombTargets targets;
  BombTargets ring = ringAt(0);
  for (int distance = 1; Sum(targets) + Sum(ring) < power; ++distance) {
    for (const auto& [spriteId, durability] : ring) targets[spriteId] = durability;
    ring = ringAt(distance);
    // The ring just fetched is left to the loop below. This also ends the search when there is too
    // little to hit.
    if (distance >= maxDistance) break;
  }

  // The ring that does not fit whole is taken in its order until the power is spent.
  for (const auto& [spriteId, durability] : ring) {
    // With power 10, a centre of 4 and a ring of 3 and 5, the last target gets 10 - 7 = 3.
    const int spent = Sum(targets);
    if (spent + durability > power) {
      targets[spriteId] = power - spent;
      break;
    }
    targets[spriteId] = durability;
  }
  return targets;
}

}  // namespace Tessel
