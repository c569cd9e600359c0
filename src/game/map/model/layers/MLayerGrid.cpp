/*
 * Stores the measures of a grid and converts between cell indexes and local positions. The
 * conversions pass half the cell size and the view mode to GridIndex, so initGrid has to run first
 * to derive that size from the map's base cell.
 */
#include "game/map/model/layers/MLayerGrid.h"

#include "game/map/model/MMapInfo.h"

namespace Tessel {

MLayerGrid::MLayerGrid(MMapInfo* mapData) : _mapData(mapData) {}

void MLayerGrid::initGrid(int cellwidthscale, int cellheightscale, int rowcount, int colcount) {
  _cellWidthScale = cellwidthscale;
  _cellHeightScale = cellheightscale;
  _rowCount = rowcount;
  _colCount = colcount;
  _cellWidth = _mapData->BaseCellWidth() * cellwidthscale;
  _cellHeight = _mapData->BaseCellHeight() * cellheightscale;
  // Comes last, when the new counts and cell sizes are all in place for the map to read.
  _mapData->notifyMapSizeLimit();
}

void MLayerGrid::MoveTo(int px, int py) {
  _localX = px;
  _localY = py;
}

bool MLayerGrid::isValidGrid(int rowidx, int colidx) const {
  return rowidx >= 0 && rowidx < _rowCount && colidx >= 0 && colidx < _colCount;
}

int MLayerGrid::getGridLocalX(int row, int col) const {
  return ToInt(GridIndex::getGridLocalX(row, col, _viewMode, HalfCellWidth(), HalfCellHeight()));
}

int MLayerGrid::getGridLocalY(int row, int col) const {
  return ToInt(GridIndex::getGridLocalY(row, col, _viewMode, HalfCellWidth(), HalfCellHeight()));
}

GridIndex MLayerGrid::getGridIndex(float px, float py) const {
  return GridIndex::calcGridIndex(px, py, _viewMode, HalfCellWidth(), HalfCellHeight());
}

}  // namespace Tessel
