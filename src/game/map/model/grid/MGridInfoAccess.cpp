// The access flood of the logic grid: which blocks and cells the player can reach from the entrance.

#include <array>
#include <utility>

#include "game/map/model/grid/MGridInfo.h"

namespace Tessel {
namespace {

// Up, left, right, down. The order decides the flood distances and the order of the change reports.
constexpr std::array<GridIndex, 4> INFECT_NEIGHBOR_IDX = {{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

constexpr uint8_t kFreeCell = 0;
constexpr uint8_t kObstructedCell = 1;

}  // namespace

void MGridInfo::initEntrence(int entryRowIdx, int entryColIdx) {
  _entry = {entryRowIdx, entryColIdx};
  // The terrain is read from the entry cell at the next refreshAccessible, and stays 0 if that
  // cell does not exist.
  _entryTerrainTag = 0;
}

// Has to run before a flood that should show lost access: VisitBlock accepts only a tag lower than
// the present one, so a block closed since the last flood would otherwise keep its old, lower tag.
void MGridInfo::resetAccessible() {
  _changedBlockList.clear();
  for (const auto& cell : _cells) {
    if (cell) cell->resetAccessible();
  }
  for (const auto& block : _blocks) block->resetAccessible();
}

void MGridInfo::refreshAccessible() {
  if (BlockRowCount() == 0) return;

  // The new version makes each block count as unlisted, so a block whose tag drops several times
  // in one flood is reported once.
  ++_blockDataVersion;
  if (const MGridCell* entry = _cells.Find(_entry.Row, _entry.Col)) _entryTerrainTag = entry->LocalTerrainTag();

  const GridIndex entry = BlockOf(_entry);
  VisitBlock({.Rowidx = entry.Row, .Colidx = entry.Col, .SrcRowidx = entry.Row, .SrcColidx = entry.Col});
  // The task is popped only after its visit, because VisitBlock reads it by reference; pushing at
  // the back of the queue leaves that reference valid.
  for (; !_infectTaskList.empty(); _infectTaskList.pop()) VisitBlock(_infectTaskList.front());

  // Waits for the queue to empty, as a block's tag can still drop until then.
  for (const auto& block : _blocks) TagCellsOf(*block);
  ReportChangedBlocks();
}

void MGridInfo::VisitBlock(const AccessibleTask& task) {
  MGridBlock* block = _blocks.Find(task.Rowidx, task.Colidx);
  if (!block) return;

  const bool isClear = block->LocalStaticPassTag() == 0 && block->TerrainTag() == _entryTerrainTag;
  // Tag 0 passes only through clear blocks joined to the entrance. Beyond that the tag grows with
  // each step, even over clear blocks: a closed block next to a 0 gets 1, and a clear block behind
  // it gets 2.
  const uint8_t tag = isClear && task.SrcAccessTag == 0 ? 0 : task.SrcAccessTag + 1;
  // Demanding a strictly lower tag drops paths that are no better and lets the flood end.
  if (tag >= block->AccessTag()) return;

  block->postAccessTag(tag);
  block->AccessDistance = task.AccessDistance;
  if (block->DataVersion != _blockDataVersion) {
    block->DataVersion = _blockDataVersion;
    _changedBlockList.push_back(block);
  }

  for (const GridIndex step : INFECT_NEIGHBOR_IDX) {
    const GridIndex next{task.Rowidx + step.Row, task.Colidx + step.Col};
    const MGridBlock* neighbour = _blocks.Find(next.Row, next.Col);
    // A neighbour can receive no less than this tag, so one that is already as low need not be
    // queued.
    if (next == task.Source() || !neighbour || tag >= neighbour->AccessTag()) continue;

    _infectTaskList.push({next.Row, next.Col, task.Rowidx, task.Colidx, tag, task.AccessDistance + 1});
  }
}

void MGridInfo::TagCellsOf(const MGridBlock& block) {
  constexpr int kSize = MGridBlock::BLOCK_CELL_SIZE;
  const bool isEntrance = GridIndex{block.RowIndex(), block.ColIndex()} == BlockOf(_entry);

  for (int index = 0; index < kSize * kSize; ++index) {
    // Walks the block row by row: with a size of 4, index 6 would be row 1, column 2. Positions
    // beyond the grid's edge find no cell.
    MGridCell* cell = _cells.Find(block.RowIndex() * kSize + index / kSize, block.ColIndex() * kSize + index % kSize);
    if (!cell) continue;

    // The entrance is tested first, so its cells are free even under an object. A block in state
    // Edge or above hands its own tag to its cells; in a lower state only obstructed cells are
    // changed here.
    if (isEntrance) {
      cell->SetAccessTag(kFreeCell);
      cell->MarkEntrance();
    } else if (block.BlockState() >= MBlockState::Edge) {
      cell->SetAccessTag(block.AccessTag());
    } else if (cell->ObjectTag() > 0 || cell->LocalPassTag() > 0 || cell->LocalTerrainTag() != _entryTerrainTag) {
      cell->SetAccessTag(kObstructedCell);
    }
  }
}

// The handler may move objects and so start another flood, which gets a list of its own.
void MGridInfo::ReportChangedBlocks() {
  const auto notify = _blockChangedNotify;
  if (!notify) return;

  for (const auto& block : std::exchange(_changedBlockList, {})) notify(*block);
}

void MGridInfo::refreshBlocks() {
  for (const auto& block : _blocks) {
    if (block->TerrainTag() != _entryTerrainTag) block->markUnwalkable();

    const int row = block->RowIndex();
    const int col = block->ColIndex();
    // A border block counts as rim even when walkable, and its neighbours are marked with it, so
    // block (0, 5) also marks (1, 5).
    const bool isOnBorder = row == 0 || col == 0 || row == BlockRowCount() - 1 || col == BlockColCount() - 1;
    if (!block->IsUnwalkable() && !isOnBorder) continue;

    block->markTerrainOut();
    for (const GridIndex step : INFECT_NEIGHBOR_IDX) {
      if (MGridBlock* neighbour = _blocks.Find(row + step.Row, col + step.Col)) neighbour->markTerrainOut();
    }
  }
}

}  // namespace Tessel
