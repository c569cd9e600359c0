/*
 * Holds the state of one map and passes each change on to what depends on it: the layers, the
 * logic grid, the view or the camera offset. Coordinate questions go to GridIndex with this map's
 * view mode and cell size. Some work is put off by flags: layers mark the map dirty and onFrame()
 * updates them, and access refreshes requested during an import are merged into one at its end. A
 * rebuild of the logic grid does not wait for that.
 */
#include "game/map/model/MMapInfo.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/assets/Bundle.h"
#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MDecoEffectInfo.h"

namespace Tessel {
namespace {

template <class Test>
Ref<MFuncPoint> FirstWhere(const MMapInfo::FuncPoints& points, Test test) {
  const auto found = std::ranges::find_if(points, test);
  // With several matches, the point that was added first wins.
  return found == points.end() ? nullptr : *found;
}

template <class Test>
MMapInfo::FuncPoints AllWhere(const MMapInfo::FuncPoints& points, Test test) {
  MMapInfo::FuncPoints matches;
  std::ranges::copy_if(points, std::back_inserter(matches), test);
  return matches;
}

}  // namespace

// The logic grid exists from the start, so the other methods use it without a check; its size
// comes later, through setMapSize().
MMapInfo::MMapInfo(std::string name) : Name(std::move(name)), _logicGrid(MakeRef<MGridInfo>(this)) {}

void MMapInfo::dispose() {
  // Goes from the last layer to the first, and a layer is still in the list while its dispose()
  // runs.
  for (; !_layers.empty(); _layers.pop_back()) _layers.back()->dispose();
  if (_display) _display->disposeView();
  _viewMode = MViewMode::Standard;

  // The points are moved out first, so the map no longer lists them while they are being disposed
  // of.
  for (const auto& point : std::exchange(_funcPoints, {})) point->dispose();
  Bundle::UnloadUnusedAssets();
}

void MMapInfo::setCellSize(int cellwidth, int cellheight) {
  if (cellwidth <= 0 || cellheight <= 0) return;
  if (cellwidth == _baseCellWidth && cellheight == _baseCellHeight) return;

  _baseCellWidth = cellwidth;
  _baseCellHeight = cellheight;
  MapCommon::InitCameraOffset(*this);
}

void MMapInfo::setMapSize(int rowcount, int colcount) {
  if (rowcount <= 0 || colcount <= 0) return;
  // An unchanged size returns here, so the grid is not initialised again and keeps its contents.
  if (rowcount == LogicRowCount() && colcount == LogicColCount()) return;
  // A side of exactly 2048 is still accepted. If one side is too long, both are refused and the
  // old size stays.
  if (rowcount > kMaxLogicSide || colcount > kMaxLogicSide) {
    Debug::LogError(Format("Map {0} is too large: {1} x {2} cells", Name, rowcount, colcount));
    return;
  }

  _logicGrid->init(rowcount, colcount);
  MapCommon::InitCameraOffset(*this);
}

void MMapInfo::notifyMapSizeLimit() {
  // Does nothing during loading, or once both sides of the grid have a size.
  if (MapCommon::MapLoading || (LogicRowCount() != 0 && LogicColCount() != 0)) return;

  int rows = 0;
  int cols = 0;
  for (const auto& layer : _layers) {
    // A layer's cell may span several logic cells: 50 rows at a height scale of 2 need 100 logic
    // rows. Rows and columns are compared separately, so they may come from different layers.
    rows = std::max(rows, layer->RowCount() * layer->CellHeightScale());
    cols = std::max(cols, layer->ColCount() * layer->CellWidthScale());
  }
  // Without layers this passes 0 by 0, which setMapSize() ignores.
  setMapSize(rows, cols);
}

int MMapInfo::LogicRowCount() const {
  return _logicGrid->RowCount();
}

int MMapInfo::LogicColCount() const {
  return _logicGrid->ColCount();
}

float MMapInfo::getGridLocalX(int rowidx, int colidx) const {
  return GridIndex::getGridLocalX(rowidx, colidx, _viewMode, BaseHalfCellWidth(), BaseHalfCellHeight());
}

float MMapInfo::getGridLocalY(int rowidx, int colidx) const {
  return GridIndex::getGridLocalY(rowidx, colidx, _viewMode, BaseHalfCellWidth(), BaseHalfCellHeight());
}

GridIndex MMapInfo::getGridIndex(float px, float py) const {
  return GridIndex::calcGridIndex(px, py, _viewMode, BaseHalfCellWidth(), BaseHalfCellHeight());
}

GridIndex MMapInfo::getNearestGridIndex(int rowidx, int colidx, float offsetx, float offsety, Vec2& gridoffset) const {
  // Goes through map pixels. In an isometric map with cells of 64 by 32, cell 2_3 has its anchor
  // at (32, 80); an offset of (40, 24) leads to (72, 104), which lies in cell 2_4 with its anchor
  // at (64, 96), and (8, 8) is left over.
  const Vec2 point = AnchorOf(rowidx, colidx) + Vec2(offsetx, offsety);
  const GridIndex cell = getGridIndex(point.x, point.y);
  gridoffset = point - AnchorOf(cell.Row, cell.Col);
  return cell;
}

bool MMapInfo::FindNearbyCell(int srcrow, int srccol, uint8_t terraintype, int mindist, int maxdist, int& targetrow,
                              int& targetcol) const {
  return _logicGrid->FindNearbyCell(srcrow, srccol, terraintype, mindist, maxdist, targetrow, targetcol);
}

Ref<MLayerInfo> MMapInfo::addLayer() {
  if (LayerCount() >= MAX_LAYER_COUNT) {
    Debug::LogError(Format("层级个数超出上限{0}", MAX_LAYER_COUNT));
    return nullptr;
  }

  auto layer = MakeRef<MLayerInfo>(this);
  // Read before the layer is appended, so the index equals its position in the list.
  layer->LayerIndex = LayerCount();
  _layers.push_back(layer);
  return layer;
}

void MMapInfo::SetMainLayerIndex(int index) {
  // An index without a layer leaves the old choice in place, so a layer has to be added before it
  // can become the main one.
  if (IsIndexOf(_layers, index)) _mainLayerIndex = index;
}

Handle<Node> MMapInfo::LayerNode(int idx) const {
  // A missing layer and a layer without a view both give an empty handle, which counts as hidden
  // and makes setLayerVisible() do nothing.
  const auto layer = getLayer(idx);
  return layer ? layer->Display().GetNode() : nullptr;
}

bool MMapInfo::getLayerVisible(int idx) const {
  const auto node = LayerNode(idx);
  return node && node->IsActiveSelf();
}

void MMapInfo::setLayerVisible(int idx, bool visible) {
  if (const auto node = LayerNode(idx)) node->SetActive(visible);
}

void MMapInfo::refreshView() {
  for (const auto& layer : _layers) layer->refreshView();
}

void MMapInfo::ChangeModel(bool isHalf) {
  // Stores the new value and compares the old one with it, so the layer views are updated on a
  // real change alone.
  if (std::exchange(_isHalf, isHalf) == isHalf) return;

  for (const auto& layer : _layers) layer->Display().UpdateView();
}

void MMapInfo::onFrame(int64_t time, int delta) {
  // Cleared first, so that a request made while a layer is renumbered is served in the next frame.
  if (!std::exchange(_layerDataDirty, false)) return;

  for (const auto& layer : _layers) {
    // One layer that returns false keeps the map dirty, and the next frame then visits all the
    // layers again.
    if (!layer->onUpdate(time, delta)) _layerDataDirty = true;
  }
}

Ref<MFuncPoint> MMapInfo::addFuncPoint(int rowidx, int colidx, MFuncType functype) {
  if (functype == MFuncType::EntryPoint && FindFuncPoint_Entry()) {
    Debug::LogError("Point already exist");
    return nullptr;
  }

  auto point = MakeRef<MFuncPoint>(functype);
  point->moveTo(rowidx, colidx);
  _funcPoints.push_back(point);
  return point;
}

Ref<MFuncPoint> MMapInfo::FindFuncPoint(MFuncType functype) const {
  return FirstWhere(_funcPoints, [&](const auto& point) { return point->FuncType() == functype; });
}

Ref<MFuncPoint> MMapInfo::FindFuncPointById(int pid) const {
  return FirstWhere(_funcPoints, [&](const auto& point) { return point->PointId() == pid; });
}

Ref<MFuncPoint> MMapInfo::FindFuncPointByConfigId(int cid) const {
  return FirstWhere(_funcPoints, [&](const auto& point) { return point->ConfigId == cid; });
}

Ref<MFuncPoint> MMapInfo::FindFuncPointByTypeAndConfigId(MFuncType mType, int cid) const {
  return FirstWhere(_funcPoints,
                    [&](const auto& point) { return point->FuncType() == mType && point->ConfigId == cid; });
}

MMapInfo::FuncPoints MMapInfo::FindFuncPointListByConfigId(int cid) const {
  return AllWhere(_funcPoints, [&](const auto& point) { return point->ConfigId == cid; });
}

MMapInfo::FuncPoints MMapInfo::FindFuncPointByType(MFuncType type) const {
  return AllWhere(_funcPoints, [&](const auto& point) { return point->FuncType() == type; });
}

MMapInfo::FuncPoints MMapInfo::FindFuncPointByTypeAndPathId(MFuncType mType, int cid) const {
  return AllWhere(_funcPoints, [&](const auto& point) { return point->FuncType() == mType && point->PathId == cid; });
}

Ref<MDecoEffectInfo> MMapInfo::addDecoEffect(int rowidx, int colidx, MDecoEffectType effecttype) {
  auto effect = MakeRef<MDecoEffectInfo>();
  effect->SetEffectType(effecttype);
  effect->init(MSpriteType::DecoEffect, MapCommon::NewSerialID());
  effect->bindMap(this);
  effect->setGridPos(rowidx, colidx);
  // Added last, so whoever walks the list finds the effect bound to its map and in its cell.
  _decoEffects.push_back(effect);
  return effect;
}

void MMapInfo::SetCloudEffectActive(bool active) {
  if (std::exchange(_cloudEffectActive, active) != active) _display.UpdateView();
}

void MMapInfo::SetCurrMapType(std::string t1, std::string t2) {
  _mapType1 = std::move(t1);
  _mapType2 = std::move(t2);
}

void MMapInfo::SetRoundLimit(int left, int right, int top, int bottom) {
  _leftLimit = left;
  _rightLimit = right;
  _topLimit = top;
  _bottomLimit = bottom;
  // The four limits are stored first, because the camera offset is worked out from the map itself.
  MapCommon::InitCameraOffset(*this);
}

void MMapInfo::beginImportingData() {
  _importingData = true;
  // Clears requests noted so far, which is why a second begin before the end would lose a refresh.
  _accessInfoDirty = false;
}

void MMapInfo::endImportingData() {
  // Has to be cleared before the refresh below, which would otherwise just mark itself as pending
  // again.
  _importingData = false;
  if (std::exchange(_accessInfoDirty, false)) refreshAccessible();
}

void MMapInfo::refreshAccessible() {
  if (_importingData) {
    _accessInfoDirty = true;
    return;
  }

  _logicGrid->resetAccessible();
  _logicGrid->refreshAccessible();
}

void MMapInfo::refreshLogicGrid() {
  _logicGrid->reset();

  const auto entry = FindFuncPoint_Entry();
  // A map without an entry point gets its entrance at cell 0_0.
  _logicGrid->initEntrence(entry ? entry->RowIndex() : 0, entry ? entry->ColIndex() : 0);
  // The layers fill in the grid that was just reset, and access is worked out after that from what
  // they entered.
  for (const auto& layer : _layers) layer->refreshLogicGrid();

  // Calls the grid directly rather than the map's own refreshAccessible(), so the rebuild is
  // complete on return even during an import.
  _logicGrid->resetAccessible();
  _logicGrid->refreshAccessible();
  _logicGrid->refreshBlocks();
}

}  // namespace Tessel
