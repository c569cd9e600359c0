/*
 * Takes one slot from filling to cooling down and back; its progress, state and end stamp live in
 * the machine's data record under `_index`. When AddProgress fills the slot, SetSlotState starts a
 * timed task and grants the product right away, so the cool-down follows the reward. The return to
 * idle draws in points that waited and lets the machine work out its own state again.
 */
#include "game/production/exchange/SlotInfo.h"

#include "game/framework/core/SimpleTaskManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapTask.h"
#include "game/mapitems/data/MapItemDataExchange.h"
#include "game/production/ProductionUtils.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/rows/BuildingSlot.h"

namespace Tessel {

SlotInfo::SlotInfo(MapItemExchangeMachine& machine, int index)
    : _building(&machine), _index(index), _slotData(machine.SlotData()), _record(machine.ExchangeData()) {
  if (!_slotData) Debug::LogError("建筑槽位数据为空！！");
}

SlotState SlotInfo::State() const {
  // Any other stored value counts as idle.
  const bool cools = _record->GetSlotState(_index) == static_cast<int>(SlotState::COOLDOWN);
  return cools ? SlotState::COOLDOWN : SlotState::IDLE;
}

int SlotInfo::CurProgress() const {
  return _record->GetCurrentProgress(_index);
}

int SlotInfo::MaxProgress() const {
  return _slotData ? _slotData->getSlotCapacity() : 0;
}

int64_t SlotInfo::CompleteStamp() const {
  return _record->GetCompleteStamp(_index);
}

int SlotInfo::LeftTime() const {
  // Negative once the stamp has passed, which AfterImportData relies on.
  return static_cast<int>(CompleteStamp() - GameManager::ServerTime());
}

bool SlotInfo::CanCoolDown() const {
  return !IsIdle() && GameManager::GetItemCnt(_building->SpeedID()) >= _building->SpeedCnt();
}

int SlotInfo::AddProgress(int pro) {
  // With 15 points in a slot for 10, `room` is -5: one more point fills it, and 1 + 5 = 6 are
  // handed back.
  const int room = MaxProgress() - CurProgress();
  if (pro < room) {
    SetCurProgress(CurProgress() + pro);
    return 0;
  }

  SetCurProgress(0);
  SetSlotState(SlotState::COOLDOWN);
  return pro - room;
}

void SlotInfo::SetCurProgress(int progress) {
  if (progress == CurProgress()) return;

  _record->SetCurrentProgress(_index, progress);
  ProductionUtils::Broadcast(GameEvents::EVENT_EXCHANGE_MACHINE_PROGRESS_CHANGE, _index);
}

void SlotInfo::SetSlotState(SlotState state) {
  // Without this, a repeated COOLDOWN would grant the product twice.
  if (state == State()) return;

  _record->SetSlotState(_index, static_cast<int>(state));
  if (state == SlotState::COOLDOWN) {
    // ResetTask reads the stamp, so it is written first.
    _record->SetCompleteStamp(_index, GameManager::ServerTime() + (_slotData ? _slotData->getTime() : 0));
    ResetTask();
    GrantProduct();
  } else {
    CheckLeftProgress();
    _building->CheckState();
  }
  // Sent last, so that a listener already finds the leftover in a slot that has turned idle.
  ProductionUtils::Broadcast(GameEvents::EVENT_EXCHANGE_MACHINE_SLOT_STATE_CHANGE, _index);
}

void SlotInfo::SpeedCoolDown() {
  if (!GameManager::UseItem(_building->SpeedID(), _building->SpeedCnt(), "ExchangeCoolDown")) return;

  _building->AddUseItem(_building->SpeedID(), _building->SpeedCnt());
  // The task has to go, or it would still fire at the old stamp after the slot has turned idle.
  Dispose();
  SetSlotState(SlotState::IDLE);
}

void SlotInfo::AfterImportData() {
  if (IsIdle()) return;

  if (LeftTime() < 0) {
    AfterCoolDown();
  } else {
    ResetTask();
  }
}

void SlotInfo::Dispose() {
  if (_slotTask) _slotTask->Dispose();
}

void SlotInfo::ResetTask() {
  Dispose();
  _slotTask = MakeRef<MapTask>();
  _slotTask->SetNextStamp(CompleteStamp());
  _slotTask->SetCallback({this, &SlotInfo::AfterCoolDown});
  TesselGame::TaskManager().AddDataTask(_slotTask);
}

void SlotInfo::GrantProduct() {
  const Ref<SuperItem> product = _building->Product();
  if (!product) return;

  // MachineItemLogic shows the flight later, so none starts here. The entry in the batch lets the
  // next TrySave pass at once.
  product->LocalGet(Format("Exchange;{0}", _building->ID()), /*fly=*/false, ItemFlyType::Normal);
  _building->AddAddItem(product->ID(), product->Cnt());
  GameManager::TraceLog(BIEvent::kExchangetimes, BIKey::kPurchaseId, ToText(_building->ID()), BIKey::kProductId,
                        product->ID(), {}, 0, {}, /*needmapinfo=*/false);
}

// The whole leftover moves in, even beyond the capacity: the next point then fills the slot.
void SlotInfo::CheckLeftProgress() {
  if (_building->LeftProgress() <= 0) return;

  // Written straight to the record, so no progress event is sent; SetSlotState broadcasts the
  // change afterwards. LastIndex moves here so that the next points meet this slot.
  _record->SetCurrentProgress(_index, _building->LeftProgress());
  _building->ClearLeftProgress();
  _building->SetLastIndex(_index);
}

}  // namespace Tessel
