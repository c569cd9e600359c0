/*
 * Holds the size, scale, offset and view mode of a grid laid over the map and answers IMLayerGrid
 * from them. The counts start at 0, so the base isValidGrid refuses any index until initGrid has
 * run.
 */
#pragma once

#include "game/Prelude.h"
#include "game/map/model/grid/IMLayerGrid.h"

namespace Tessel {

class MMapInfo;

// A grid whose cells are a whole number of the map's base cells wide and high: the base of layers and of the fog.
class MLayerGrid : public IMLayerGrid {
 public:
  explicit MLayerGrid(MMapInfo* mapData);

  void initGrid(int cellwidthscale, int cellheightscale, int rowcount, int colcount);
  void MoveTo(int px, int py);

  int CellWidth() const override { return _cellWidth; }
  int CellHeight() const override { return _cellHeight; }
  int RowCount() const override { return _rowCount; }
  int ColCount() const override { return _colCount; }
  MViewMode ViewMode() const override { return _viewMode; }
  // Also the factor from this grid's columns to base columns: column 3 at scale 2 starts at base
  // column 6.
  int CellWidthScale() const { return _cellWidthScale; }
  int CellHeightScale() const { return _cellHeightScale; }
  int LocalX() const { return _localX; }
  int LocalY() const { return _localY; }

  // Virtual because a background layer also accepts indexes outside its counts.
  virtual bool isValidGrid(int rowidx, int colidx) const;
  int getGridLocalX(int row, int col) const;
  int getGridLocalY(int row, int col) const;
  GridIndex getGridIndex(float px, float py) const override;

 protected:
  Handle<MMapInfo> _mapData;
  // Read at each conversion, so a change by a derived class takes effect at once.
  MViewMode _viewMode = MViewMode::Isometric;

 private:
  // Halved as a float, so that an odd width keeps its half: 75 gives 37.5.
  float HalfCellWidth() const { return static_cast<float>(_cellWidth) * 0.5f; }
  float HalfCellHeight() const { return static_cast<float>(_cellHeight) * 0.5f; }

  int _rowCount = 0;
  int _colCount = 0;
  int _cellWidthScale = 0;
  int _cellHeightScale = 0;
  // Worked out in initGrid; a later change of the map's base cell size shows here only after
  // another call.
  int _cellWidth = 0;
  int _cellHeight = 0;
  int _localX = 0;
  int _localY = 0;
};

}  // namespace Tessel
