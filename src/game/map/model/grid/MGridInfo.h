#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/grid/GridArray.h"
#include "game/map/model/grid/IMLayerGrid.h"
#include "game/map/model/grid/MGridBlock.h"
#include "game/map/model/grid/MGridCell.h"

namespace Tessel {

class MMapInfo;

using MBlockChangedNotify = Callback<void(MGridBlock& block)>;
using MBeBlockChangedNotify = Callback<void(int rowidx, int colidx, MGridCell& cell)>;

// What a walker needs to know of a grid.
class IGridNavData {
 public:
  virtual int RowCount() const = 0;
  virtual int ColCount() const = 0;
  virtual Ref<MGridCell> getCell(int rowidx, int colidx) const = 0;
  virtual int getNavTag(int rowidx, int colidx) const = 0;
  virtual uint8_t getAccessTag(int rowidx, int colidx) const = 0;

 protected:
  ~IGridNavData() = default;
};

// The logic grid of a map: the layers post their terrain and footprints into it, and placement, walking and the fog
// read it. Coordinates outside the grid are skipped.
class MGridInfo : public IMLayerGrid, public IGridNavData {
 public:
  explicit MGridInfo(MMapInfo* map);

  // Resizes the grid to at least one cell and keeps what still fits.
  void init(int rowcount, int colcount);
  void reset();

  int CellWidth() const override;
  int CellHeight() const override;
  int RowCount() const override { return _cells.Rows(); }
  int ColCount() const override { return _cells.Cols(); }
  MViewMode ViewMode() const override;
  GridIndex getGridIndex(float px, float py) const override;
  int BlockRowCount() const { return _blocks.Rows(); }
  int BlockColCount() const { return _blocks.Cols(); }

  // A cell exists only once something has been posted on it.
  Ref<MGridCell> getCell(int rowidx, int colidx) const override { return _cells.Find(rowidx, colidx); }
  Ref<MGridBlock> getBlock(int browidx, int bcolidx) const { return _blocks.Find(browidx, bcolidx); }
  int getNavTag(int rowidx, int colidx) const override;
  uint8_t getAccessTag(int rowidx, int colidx) const override;
  int getPlaceTag(int rowidx, int colidx) const;

  // Posts or lifts an object's footprint. A tag of 0 only covers the cells; any other also blocks them, all of them
  // with `fullblock` and else the first alone. The stamp is the object's sprite id.
  void appendCellPassTag(int rowidx, int colidx, int rowsize, int colsize, uint8_t newtag, int newstamp, bool fullblock,
                         bool isstatictag, bool isground);
  void removeCellPassTag(int rowidx, int colidx, int rowsize, int colsize, uint8_t reftag, int refstamp, bool fullblock,
                         bool isstatictag, bool isground);
  void setCellTerrainTag(int rowidx, int colidx, int rowsize, int colsize, uint8_t newtag);
  // Marks or unmarks the cells strictly within a hunting building's radius.
  void appendCellBeBlock(int rowidx, int colidx, int ridus);
  void removeCellBeBlock(int rowidx, int colidx, int ridus);

  void bindBlockChangedNotify(MBlockChangedNotify blockChangedNotify, MBeBlockChangedNotify beBlockChangedNotify);

  // Picks a free cell of a terrain at a Manhattan distance between the limits. The target is the source on failure.
  bool FindNearbyCell(int srcrow, int srccol, uint8_t terraintype, int mindist, int maxdist, int& targetrow,
                      int& targetcol) const;

  // The block that holds a cell.
  static GridIndex BlockOf(GridIndex cell);

  void initEntrence(int entryRowIdx, int entryColIdx);
  int EntryRowIndex() const { return _entry.Row; }
  int EntryColIndex() const { return _entry.Col; }
  uint8_t EntryTerrainTag() const { return _entryTerrainTag; }

  void resetAccessible();
  // Floods the blocks from the entrance, tags their cells and reports each block that the flood changed.
  void refreshAccessible();
  // Marks the blocks of another terrain, and the rim of the walkable terrain.
  void refreshBlocks();

 private:
  // One queued step of the access flood.
  struct AccessibleTask {
    GridIndex Source() const { return {SrcRowidx, SrcColidx}; }

    int Rowidx = 0;  // The block to visit.
    int Colidx = 0;
    int SrcRowidx = 0;  // The block that the step comes from.
    int SrcColidx = 0;
    uint8_t SrcAccessTag = 0;
    int AccessDistance = 0;
  };

  MGridBlock& BlockOver(GridIndex cell) const;
  MGridCell& EnsureCell(GridIndex cell);

  void VisitBlock(const AccessibleTask& task);
  void TagCellsOf(const MGridBlock& block);
  void ReportChangedBlocks();

  Handle<MMapInfo> _map;
  GridArray<MGridCell> _cells;
  GridArray<MGridBlock> _blocks;
  MBlockChangedNotify _blockChangedNotify;
  MBeBlockChangedNotify _beBlockChangedNotify;

  GridIndex _entry;
  uint8_t _entryTerrainTag = 0;
  std::queue<AccessibleTask> _infectTaskList;
  int _blockDataVersion = 0;
  std::vector<Ref<MGridBlock>> _changedBlockList;
};

}  // namespace Tessel
