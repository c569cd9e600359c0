/*
 * Keeps one cloud per walkable block and drives its changes over time. A block change enters
 * through updateCloudView; the cloud then queues itself here, and onFrame serves it when its
 * deadline has passed. Once the change is shown, the cloud calls back into
 * UpdateObjectsUnderCloud, which sets how visible the main layer's cells are. BindData must supply
 * the current map before initCloudInfo builds the clouds from its logic grid.
 */
#include "game/map/model/fog/MLayerCloud.h"

#include <algorithm>
#include <utility>

#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/fog/MCloudInfo.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/points/MFuncPoint.h"

namespace Tessel {
namespace {

constexpr int kCellsPerSide = MMapConst::GridRateToCloud;

Handle<MLayerCloud> latestLayer;

// With clouds switched off, everything counts as visible whatever the fog type.
VisibleLevel VisibleLevelUnder(FogGridType fog) {
  if (!MapCommon::CloudActive || fog <= FogGridType::Opened) return VisibleLevel::Visible;
  return fog == FogGridType::Half ? VisibleLevel::Half : VisibleLevel::Invisible;
}

// Takes the due clouds off the list before any is served, since serving one may schedule others.
std::vector<Ref<MCloudInfo>> TakeDue(std::vector<Ref<MCloudInfo>>& waiting) {
  std::vector<Ref<MCloudInfo>> due;
  // The exchange empties the waiting list first, so clouds that aren't due can be pushed back into
  // it, in their old order, while the loop runs over the former content.
  for (auto& cloud : std::exchange(waiting, {})) (cloud->isDispearTime() ? due : waiting).push_back(std::move(cloud));
  return due;
}

}  // namespace

MLayerCloud::MLayerCloud(MMapInfo* mapData) : MLayerGrid(mapData) {
  latestLayer = this;
}

Handle<MLayerCloud> MLayerCloud::GetIns() {
  return latestLayer;
}

void MLayerCloud::BindData(MMapInfo* mapData) {
  _mapData = mapData;
}

// Can be called again for another map, since it drops the old clouds first. The fog grid has one
// cell per logic block, and missing or unwalkable blocks get no cloud, so lookups there yield
// null.
void MLayerCloud::initCloudInfo() {
  DisposeClouds();

  const auto grid = _mapData->LogicGrid();
  initGrid(kCellsPerSide, kCellsPerSide, grid->BlockRowCount(), grid->BlockColCount());
  for (int row = 0; row < RowCount(); ++row) {
    for (int col = 0; col < ColCount(); ++col) {
      const auto block = grid->getBlock(row, col);
      if (!block || block->IsUnwalkable()) continue;

      const auto cloud = MakeRef<MCloudInfo>(row, col);
      cloud->bindData(block.Get());
      cloud->bindLayer(this);
      // The key is the row-major position: with 10 columns, row 2 and column 3 give 23.
      _allCloudMap[row * ColCount() + col] = cloud;
      _allCloudList.push_back(cloud);
    }
  }
}

void MLayerCloud::dispose() {
  DisposeClouds();
  _display.Dispose();
}

void MLayerCloud::DisposeClouds() {
  for (const auto& cloud : std::exchange(_allCloudList, {})) cloud->dispose();
  _allCloudMap.clear();
}

void MLayerCloud::ScheduleOpening(MCloudInfo& cloud) {
  // The list holds a reference, so the cloud stays alive until it is served.
  _delayDispearClouds.push_back(&cloud);
}

void MLayerCloud::ScheduleChange(MCloudInfo& cloud) {
  _delayChangeClouds.push_back(&cloud);
}

// Openings are served before other changes. Each deadline is checked once per call, so a cloud
// queued during the openings can still be served by the second loop if it is already due.
void MLayerCloud::onFrame(int64_t /*time*/, int /*delta*/) {
  for (const auto& cloud : TakeDue(_delayDispearClouds)) {
    // Must precede Disappear, which clears the flag.
    if (cloud->NeedOpenNotify()) UnlockTriggersUnder(*cloud);
    cloud->Disappear();
  }
  for (const auto& cloud : TakeDue(_delayChangeClouds)) cloud->OnChange();
}

// Points are stored by logic cell and clouds by block, so each point's cell is converted before
// the two are compared.
void MLayerCloud::UnlockTriggersUnder(const MCloudInfo& cloud) const {
  for (const auto& point : _mapData->FindFuncPointByType(MFuncType::FuncTrigger)) {
    const GridIndex block = MGridInfo::BlockOf({point->RowIndex(), point->ColIndex()});
    if (block == GridIndex{cloud.RowIndex(), cloud.ColIndex()}) _unlockNotify(*point);
  }
}

void MLayerCloud::updateCloudView(int browidx, int bcolidx) {
  if (const auto cloud = CloudAt(browidx, bcolidx)) cloud->UpdateCloud({this, &MLayerCloud::UpdateObjectsUnderCloud});
}

void MLayerCloud::UpdateAllObjectsUnderCloud() {
  // Iterates over a copy, so the loop stays valid if an update changes the cloud list.
  for (const auto& cloud : std::vector(_allCloudList)) UpdateObjectsUnderCloud(*cloud);
}

// Covers the square of cells under one cloud. If a side has 4 cells, the cloud at row 2, column 0
// spans rows 8 to 11 and columns 0 to 3. Without a map or main layer it does nothing.
void MLayerCloud::UpdateObjectsUnderCloud(MCloudInfo& cloudInfo) {
  const auto layer = _mapData ? _mapData->getMainLayer() : nullptr;
  if (!layer) return;

  const VisibleLevel level = VisibleLevelUnder(cloudInfo.Fog_type());
  const GridIndex first{cloudInfo.RowIndex() * kCellsPerSide, cloudInfo.ColIndex() * kCellsPerSide};
  for (int row = first.Row; row < first.Row + kCellsPerSide; ++row) {
    for (int col = first.Col; col < first.Col + kCellsPerSide; ++col) layer->changeCellVisibleLevel(row, col, level);
  }
}

// Steps a cursor shared by all callers, so beginBrowseCloud must come first and two walks can't be
// interleaved. Returns false when no cloud is left.
bool MLayerCloud::browseCloud(Ref<MCloudInfo>& cloudinfo) {
  cloudinfo = ElementOr(_allCloudList, _cloudCursor++);
  return static_cast<bool>(cloudinfo);
}

Ref<MCloudInfo> MLayerCloud::GetFogGridData(int rowidx, int colidx) const {
  return CloudAt(rowidx / kCellsPerSide, colidx / kCellsPerSide);
}

FogGridType MLayerCloud::GetFogGridType(int rowidx, int colidx) const {
  const auto cloud = CloudAt(rowidx, colidx);
  return cloud ? cloud->Fog_type() : FogGridType::None;
}

Ref<MCloudInfo> MLayerCloud::CloudAt(int row, int col) const {
  // The bounds check is needed because a column equal to ColCount() would otherwise produce the
  // key of the next row's first cloud.
  return isValidGrid(row, col) ? ValueOr(_allCloudMap, row * ColCount() + col) : nullptr;
}

}  // namespace Tessel
