/*
 * Counts a delay down frame by frame, then publishes a start position to UIDataModule, plays the
 * sound and marks itself done.
 */
#include "game/inventory/gathering/DropAddItemTask.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemBase.h"

namespace Tessel {

void DropAddItemTask::Init(std::vector<DropItem> dropItems, const Ref<MapItemBase>& mapItem, int delay) {
  Init(std::move(dropItems), Vec3(), delay);
  _mapItemBase = mapItem;
}

void DropAddItemTask::Init(std::vector<DropItem> dropItems, Vec3 position, int delay) {
  _dropItems = std::move(dropItems);
  _flyStartPos = position;
  _delay = delay;
}

void DropAddItemTask::DoFrameUpdate(int64_t /*time*/, int delta) {
  _delay -= delta;
  if (_delay > 0) return;

  // Read when the delay ends and not in Init, so the item's current place counts; it replaces a
  // position given earlier.
  if (_mapItemBase) _flyStartPos = MapUtils::MapWorldPos2UIWorldPos(_mapItemBase->BottomPos());
  // Without drops the shared position stays untouched, but the sound still plays.
  if (!_dropItems.empty()) GameManager::GetUIDataModule().ItemFlyStartPos = _flyStartPos;
  if (_soundID != 0) GameManager::PlaySoundByID(_soundID);
  _isDone = true;
}

void DropAddItemTask::Dispose() {
  _mapItemBase.Reset();
  _soundID = 0;
}

}  // namespace Tessel
