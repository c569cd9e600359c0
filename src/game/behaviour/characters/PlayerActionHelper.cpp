/*
 * Finds a cell from which the player can work on an item. The direction from the item's middle to
 * the player puts the six sides of its footprint in order. Each side then lists candidate cells
 * relative to the anchor, and the first walkable one is the answer. No path to it is looked for
 * here, and the order of the lists is the whole preference.
 */
#include "game/behaviour/characters/PlayerActionHelper.h"

#include <array>
#include <vector>

#include "game/behaviour/MapAIUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/world/GameWorld.h"

namespace Tessel {

namespace {

enum class Side { LeftUp, LeftDown, RightUp, RightDown, Up, Down };

// How many cells to the left or right of an edge are tried, in order.
constexpr std::array kReachOfLarge = {2, 1, 3};
constexpr std::array kReachOfSmall = {1, 2, 3};
constexpr int kLargestSmallSide = 2;

constexpr GridIndex kFromTopCorner[] = {{0, -1}, {1, 0}, {-1, -1}, {-2, -2}};
constexpr GridIndex kFromBottomCorner[] = {{1, 0}, {0, 1}, {1, 1}, {2, 2}};

// The player's side comes first, then its neighbour on the same half, then the other half, and the
// two corners last. The default serves the remaining directions, such as LeftDown.
std::array<Side, 6> SidesInOrder(MapAIDirection towardsPlayer) {
  using enum Side;
  switch (towardsPlayer) {
    case MapAIDirection::RightDown:
    case MapAIDirection::Right: return {RightDown, RightUp, LeftDown, LeftUp, Down, Up};
    case MapAIDirection::RightUp: return {RightUp, RightDown, LeftUp, LeftDown, Up, Down};
    case MapAIDirection::LeftUp:
    case MapAIDirection::Up: return {LeftUp, LeftDown, RightUp, RightDown, Up, Down};
    default: return {LeftDown, LeftUp, RightDown, RightUp, Down, Up};
  }
}

// Relative to the anchor of a footprint of that size.
std::vector<GridIndex> CellsBeside(Side side, int rows, int cols) {
  constexpr int kLeft = 1;
  constexpr int kRight = -1;
  std::vector<GridIndex> cells;
  // Going left adds to the row and takes the same from the column; going right does the opposite.
  // For the left corner (2, 0) of a 3 by 3 footprint the cells are (4, -2), (3, -1) and (5, -3).
  const auto probe = [&](int row, int col, int way) {
    // The longer side decides: 2 by 2 is still small, while 1 by 3 is large.
    for (const int reach : std::max(rows, cols) > kLargestSmallSide ? kReachOfLarge : kReachOfSmall) {
      cells.push_back({row + way * reach, col - way * reach});
    }
  };

  switch (side) {
    case Side::LeftUp:
      for (int i = 0; i < cols; ++i) probe(rows - 1, i, kLeft);
      break;
    case Side::LeftDown:
      // The left corner cell is skipped because LeftUp probes from it already. With a single row
      // it is the only cell, so it stays.
      for (int i = rows > 1 ? 1 : 0; i < rows; ++i) probe(rows - 1 - i, 0, kLeft);
      break;
    case Side::RightUp:
      for (int i = 0; i < rows; ++i) probe(i, cols - 1, kRight);
      break;
    case Side::RightDown:
      // The right corner is left to RightUp in the same way, unless there is just one column.
      for (int i = cols > 1 ? 1 : 0; i < cols; ++i) probe(0, cols - 1 - i, kRight);
      break;
    case Side::Up:
      for (const auto [row, col] : kFromTopCorner) cells.push_back({rows - 1 + row, cols - 1 + col});
      break;
    case Side::Down: cells.assign(std::begin(kFromBottomCorner), std::end(kFromBottomCorner));
  }
  return cells;
}

}  // namespace

bool PlayerActionHelper::findBestStandPt(int playerRow, int playerCol, const MapItemBase& item, int& targetrow,
                                         int& targetcol) {
  const Ref<MSpriteInfo> sprite = item.MsInfo();
  if (!sprite) return false;

  const int rows = sprite->LogicRowSize();
  const int cols = sprite->LogicColSize();
  const GridIndex anchor{sprite->RowIndex(), sprite->ColIndex()};
  // The middle is rounded down: 3 rows put it one above the anchor, and so do 4.
  const MapAIDirection towardsPlayer =
      MapAIUtils::getFarAwayDirection(anchor.Row + (rows - 1) / 2, anchor.Col + (cols - 1) / 2, playerRow, playerCol);
  // Without a direction there is no order to try, so the search fails before touching the targets.
  if (towardsPlayer == MapAIDirection::None) return false;

  for (const Side side : SidesInOrder(towardsPlayer)) {
    for (const auto [row, col] : CellsBeside(side, rows, cols)) {
      // The offsets become map cells only here, by adding the anchor.
      if (!GameWorld::GetIns().IsWalkable(anchor.Row + row, anchor.Col + col)) continue;

      targetrow = anchor.Row + row;
      targetcol = anchor.Col + col;
      return true;
    }
  }
  return false;
}

}  // namespace Tessel
