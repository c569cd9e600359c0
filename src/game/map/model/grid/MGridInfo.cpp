/*
 * Keeps a fine grid of cells and a coarser grid of blocks over it, and records on both what stands
 * on the map. A footprint walks its clipped rectangle, creates the cells it needs and adds counted
 * marks to them; static blocking tags also mark the block above. Lifting a footprint walks the
 * same rectangle and takes the marks off again, so it needs the same arguments as the post. Reads
 * of a cell that does not exist return a default. Posting relies on the blocks that init creates,
 * so init comes first.
 */
#include "game/map/model/grid/MGridInfo.h"

#include <algorithm>

#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"

namespace Tessel {
namespace {

// Clips both ends, so a footprint that hangs over the edge still visits its inner part: first row
// -1 with 3 rows visits rows 0 and 1.
template <class Visit>
void ForEachCellOfFootprint(const MGridInfo& grid, GridIndex first, int rows, int cols, Visit visit) {
  const int rowEnd = std::min(first.Row + rows, grid.RowCount());
  const int colEnd = std::min(first.Col + cols, grid.ColCount());
  for (int row = std::max(first.Row, 0); row < rowEnd; ++row) {
    for (int col = std::max(first.Col, 0); col < colEnd; ++col) visit(GridIndex{row, col});
  }
}

// The square stops short of the row and column at +radius, which the strict test would reject
// anyway. Radius 2 visits the 9 cells with offsets -1 to 1, because an offset of (2, 0) gives 4,
// which is not below 4. Radius 0 visits none.
template <class Visit>
void ForEachCellInsideCircle(const MGridInfo& grid, GridIndex centre, int radius, Visit visit) {
  const GridIndex corner{centre.Row - radius, centre.Col - radius};
  ForEachCellOfFootprint(grid, corner, 2 * radius, 2 * radius, [&](GridIndex at) {
    const int rows = at.Row - centre.Row;
    const int cols = at.Col - centre.Col;
    if (rows * rows + cols * cols < radius * radius) visit(at);
  });
}

// Rounds up so that a partly filled last block exists too: were a block 4 cells wide, 9 cells
// would need (9 + 3) / 4 = 3 blocks.
int BlocksCovering(int cells) {
  return (cells + MGridBlock::BLOCK_CELL_SIZE - 1) / MGridBlock::BLOCK_CELL_SIZE;
}

}  // namespace

MGridInfo::MGridInfo(MMapInfo* map) : _map(map) {}

void MGridInfo::init(int rowcount, int colcount) {
  _changedBlockList.clear();
  _cells.Resize(std::max(1, rowcount), std::max(1, colcount), MGridCell::reclaimCell);
  _blocks.Resize(BlocksCovering(RowCount()), BlocksCovering(ColCount()), MGridBlock::reclaimBlock);

  for (int row = 0; row < BlockRowCount(); ++row) {
    for (int col = 0; col < BlockColCount(); ++col) {
      // A block that survived the resize keeps its state. After this loop each position has a
      // block, which is why the loops over _blocks dereference without a null test.
      if (!_blocks.Find(row, col)) _blocks.Slot(row, col) = MGridBlock::applyBlock(row, col);
    }
  }
}

void MGridInfo::reset() {
  for (const auto& cell : _cells) {
    if (cell) cell->reset();
  }
  for (const auto& block : _blocks) block->reset();
}

int MGridInfo::CellWidth() const {
  return _map->BaseCellWidth();
}

int MGridInfo::CellHeight() const {
  return _map->BaseCellHeight();
}

MViewMode MGridInfo::ViewMode() const {
  return _map->ViewMode();
}

GridIndex MGridInfo::getGridIndex(float px, float py) const {
  return _map->getGridIndex(px, py);
}

int MGridInfo::getNavTag(int rowidx, int colidx) const {
  const MGridCell* cell = _cells.Find(rowidx, colidx);
  return cell ? cell->PassTag() : 0;
}

uint8_t MGridInfo::getAccessTag(int rowidx, int colidx) const {
  const MGridCell* cell = _cells.Find(rowidx, colidx);
  // A missing cell must not report 0, the tag by which FindNearbyCell recognises a free, reachable
  // cell.
  return cell ? cell->AccessTag() : MMapConst::OB_ACCESS_STEP_COUNT;
}

int MGridInfo::getPlaceTag(int rowidx, int colidx) const {
  const MGridCell* cell = _cells.Find(rowidx, colidx);
  return cell ? cell->LocalPassStamp() : 0;
}

void MGridInfo::appendCellPassTag(int rowidx, int colidx, int rowsize, int colsize, uint8_t newtag, int /*newstamp*/,
                                  bool fullblock, bool isstatictag, bool isground) {
  const GridIndex anchor{rowidx, colidx};
  ForEachCellOfFootprint(*this, anchor, rowsize, colsize, [&](GridIndex at) {
    MGridCell& cell = EnsureCell(at);
    // The object is counted once, on its anchor, while the stamp goes on each covered cell. If the
    // anchor is outside the grid, clipping skips it and no cell gets the object mark.
    if (at == anchor) cell.appendObjectTag();
    if (!isground) cell.appendNavCostTag();
    cell.appendObjectStamp();
    // Cells that stop here are covered but not blocked. A 2 by 2 footprint at (5, 5) without
    // fullblock blocks (5, 5) alone.
    if (newtag == 0 || !(fullblock || at == anchor)) return;

    cell.appendPassTag(newtag, isstatictag);
    // The access flood judges a block by its static mark, so a non-static object blocks its cell
    // without closing the block.
    if (!isstatictag) return;

    BlockOver(at).appendStaticPassTag();
    if (at == anchor) BlockOver(at).appendObjectTag();
  });
}

void MGridInfo::removeCellPassTag(int rowidx, int colidx, int rowsize, int colsize, uint8_t reftag, int /*refstamp*/,
                                  bool fullblock, bool isstatictag, bool isground) {
  const GridIndex anchor{rowidx, colidx};
  // Repeats the conditions of appendCellPassTag step by step. The marks are counts, so a condition
  // changed on one side alone would leave marks behind or lift those of another object.
  ForEachCellOfFootprint(*this, anchor, rowsize, colsize, [&](GridIndex at) {
    MGridCell* cell = _cells.Find(at.Row, at.Col);
    if (!cell) return;

    if (at == anchor) cell->removeObjectTag();
    if (!isground) cell->removeNavCostTag();
    cell->removeObjectStamp();
    if (reftag == 0 || !(fullblock || at == anchor)) return;

    cell->removePassTag(reftag, isstatictag);
    if (!isstatictag) return;

    BlockOver(at).removeStaticPassTag();
    if (at == anchor) BlockOver(at).removeObjectTag();
  });
}

void MGridInfo::setCellTerrainTag(int rowidx, int colidx, int rowsize, int colsize, uint8_t newtag) {
  ForEachCellOfFootprint(*this, {rowidx, colidx}, rowsize, colsize, [&](GridIndex at) {
    EnsureCell(at).setTerrainTag(newtag);
    // The block gets the tag from whichever of its cells is posted; the flood compares this block
    // tag with the terrain of the entrance.
    BlockOver(at).SetTerrainTag(newtag);
  });
}

void MGridInfo::appendCellBeBlock(int rowidx, int colidx, int ridus) {
  ForEachCellInsideCircle(*this, {rowidx, colidx}, ridus, [&](GridIndex at) {
    MGridCell& cell = EnsureCell(at);
    cell.appendBeBlock();
    // Runs after the mark has changed, so the handler sees the new state, and once per visited
    // cell, even one that another circle already marked.
    _beBlockChangedNotify(at.Row, at.Col, cell);
  });
}

void MGridInfo::removeCellBeBlock(int rowidx, int colidx, int ridus) {
  ForEachCellInsideCircle(*this, {rowidx, colidx}, ridus, [&](GridIndex at) {
    MGridCell* cell = _cells.Find(at.Row, at.Col);
    if (!cell) return;

    cell->removeBeBlock();
    _beBlockChangedNotify(at.Row, at.Col, *cell);
  });
}

void MGridInfo::bindBlockChangedNotify(MBlockChangedNotify blockChangedNotify,
                                       MBeBlockChangedNotify beBlockChangedNotify) {
  _blockChangedNotify = std::move(blockChangedNotify);
  _beBlockChangedNotify = std::move(beBlockChangedNotify);
}

GridIndex MGridInfo::BlockOf(GridIndex cell) {
  // The shift rounds down, so cell -1 falls in block -1, where a division would put it in block 0.
  return {cell.Row >> MGridBlock::BLOCK_CELL_BITCONV, cell.Col >> MGridBlock::BLOCK_CELL_BITCONV};
}

// Needs a cell within the grid, as the clipped walks supply. The temporary Ref ends with the
// return; the grid's own reference keeps the block alive.
MGridBlock& MGridInfo::BlockOver(GridIndex cell) const {
  const GridIndex block = BlockOf(cell);
  return *getBlock(block.Row, block.Col);
}

MGridCell& MGridInfo::EnsureCell(GridIndex cell) {
  // Bound by reference, so that the new cell is stored in the grid itself.
  Ref<MGridCell>& slot = _cells.Slot(cell.Row, cell.Col);
  if (!slot) slot = MGridCell::applyCell();
  return *slot;
}

}  // namespace Tessel
