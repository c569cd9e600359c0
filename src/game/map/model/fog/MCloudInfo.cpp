/*
 * Turns the state of a logic block into a fog type and brings the view after it. UpdateCloud
 * stores the new type at once, then either queues the cloud on its layer with a deadline or, for
 * full fog, finishes immediately. The layer polls the deadline and calls Disappear or OnChange,
 * and the stored callback runs when the view reports back. A layer must be bound before the first
 * update.
 */
#include "game/map/model/fog/MCloudInfo.h"

#include <utility>

#include "engine/base/Clock.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/fog/MLayerCloud.h"
#include "game/map/model/grid/MGridBlock.h"
#include "game/map/view/fog/MMapCloudDisplay.h"

namespace Tessel {
namespace {

constexpr float kThinningDelaySeconds = 0.3f;

}  // namespace

// Takes the current type without notifying, so the first UpdateCloud reports only what changed
// since binding.
void MCloudInfo::bindData(MGridBlock* gridblock) {
  _gridBlock = gridblock;
  if (gridblock) _fogType = _getFogType();
}

void MCloudInfo::bindLayer(MLayerCloud* layer) {
  _layer = layer;
  if (!layer) return;

  _gridX = layer->getGridLocalX(_rowIdx, _colIdx);
  _gridY = layer->getGridLocalY(_rowIdx, _colIdx);
}

void MCloudInfo::dispose() {
  _needOpenNotify = false;
  _display.Dispose();
}

FogGridType MCloudInfo::_getFogType() const {
  if (!_gridBlock) return FogGridType::None;

  switch (_gridBlock->BlockState()) {
    case MBlockState::Cleaned: return FogGridType::None;
    case MBlockState::Opened: return FogGridType::Opened;
    case MBlockState::Edge: return FogGridType::Half;
    case MBlockState::Approaching: return FogGridType::Full_Edge;
    // Blocks at the rim of the terrain get the edge form of full fog even when no opening is near.
    default: return _gridBlock->IsTerrainOut() ? FogGridType::Full_Edge : FogGridType::Full;
  }
}

bool MCloudInfo::UpdateCloud(Callback<void(MCloudInfo&)> updateComplete) {
  const FogGridType type = _getFogType();
  if (type == _fogType) return false;

  _fogType = type;
  DispearCallBack = std::move(updateComplete);

  // Relies on the enum's order: None and Opened come before the fogged types.
  if (type <= FogGridType::Opened) {
    _delayTimeStamp = Clock::RealTime() + MapCommon::GetDisappearTime(_rowIdx, _colIdx);
    _needOpenNotify = true;
    _layer->ScheduleOpening(*this);
    if (const auto view = _display.As<MMapCloudDisplay>()) view->WillBeOpen();
  } else if (type == FogGridType::Half) {
    _delayTimeStamp = Clock::RealTime() + kThinningDelaySeconds;
    _layer->ScheduleChange(*this);
  } else {
    // Thickening fog has no delay: the callback runs first, so the objects beneath are updated
    // before the view is.
    OnInVisibleCame();
    _display.UpdateView();
  }
  return true;
}

bool MCloudInfo::isDispearTime() const {
  return Clock::RealTime() >= _delayTimeStamp;
}

void MCloudInfo::Disappear() {
  _needOpenNotify = false;
  OnChange();
}

void MCloudInfo::OnChange() {
  if (const auto view = _display.As<MMapCloudDisplay>())
    view->OnSetInVisibleNotify({this, &MCloudInfo::OnInVisibleCame});
  _display.UpdateView();
}

void MCloudInfo::OnInVisibleCame() {
  // The callback is emptied before it runs, so it runs once and may itself start an update that
  // stores a new one.
  std::exchange(DispearCallBack, nullptr)(*this);
}

}  // namespace Tessel
