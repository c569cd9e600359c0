/*
 * Counts down by the frame time and then opens the panel for an item, if the static data has it
 * with type 6.
 */
#include "game/hud/rewards/ShowItemDetailTask.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr int kImportantItemType = 6;

}  // namespace

void ShowItemDetailTask::DoFrameUpdate(int64_t /*time*/, int delta) {
  _timeLeft -= delta;
  if (_timeLeft > 0) return;

  // Set before the checks, so an unknown or ordinary item ends the task too.
  _isDone = true;
  const Ref<Item> item = StaticDataFactory::findItem(_id);
  if (!item || item->getType() != kImportantItemType) return;

  // OpenUI is given no item, so the id is stored first.
  GameManager::GetUIDataModule().ItemDetailID = _id;
  UICollection::GetIns().OpenUI(UIPanel::Important, /*anim=*/true);
}

}  // namespace Tessel
