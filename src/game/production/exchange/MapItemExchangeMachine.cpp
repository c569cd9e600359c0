/*
 * Turns points into products slot by slot and keeps the machine's state, tip and saving in step.
 * AddProgress pours points into the slot at LastIndex and moves on as slots fill; the SlotInfo
 * objects keep their progress in the shared MapItemDataExchange, grant the product and report back
 * through AddAddItem. Used and granted items gather in `_batch`, which TrySave hands over, from
 * onFrameUpdate or when called directly. OnInitData has to run before all this, as it builds the
 * slots.
 */
#include "game/production/exchange/MapItemExchangeMachine.h"

#include <algorithm>

#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/data/MapItemDataExchange.h"
#include "game/mapitems/events/ProductionEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/production/ProductionUtils.h"
#include "game/production/exchange/SlotInfo.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/BuildingSlot.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/UIIds.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemExchangeMachine> kKind{MapBuildingType::InstantGear};

}  // namespace

int MapItemExchangeMachine::SpeedID() const {
  return _buildingSlot ? _buildingSlot->getSpeedItemID() : 0;
}

int MapItemExchangeMachine::SpeedCnt() const {
  return _buildingSlot ? _buildingSlot->getSpeedItemCnt() : 0;
}

std::string MapItemExchangeMachine::SpeedIcon() const {
  return _buildingSlot ? ItemEx::GetIconStrByID(SpeedID()) : "";
}

int MapItemExchangeMachine::AllRecipeCnt() const {
  return RecipeEx::GetRecipeCntByFuncItemID(ID());
}

Ref<RecipePlus> MapItemExchangeMachine::GetRecipeByIndex(int index) const {
  return RecipeEx::GetRecipeByFuncItemIDAndIndex(ID(), index);
}

bool MapItemExchangeMachine::CanExchange() const {
  for (int i = 0; i < AllRecipeCnt(); ++i) {
    if (GetRecipeByIndex(i)->OK()) return true;
  }
  return false;
}

int MapItemExchangeMachine::LastIndex() const {
  return _exchangeData->LastIndex();
}

void MapItemExchangeMachine::SetLastIndex(int index) {
  _exchangeData->SetLastIndex(index);
}

int MapItemExchangeMachine::LeftProgress() const {
  return _exchangeData->LeftProgress();
}

void MapItemExchangeMachine::ClearLeftProgress() {
  _exchangeData->SetLeftProgress(0);
}

std::vector<SlotChange> MapItemExchangeMachine::AddProgress(int pro) {
  // A machine that cools down refuses points, so a waiting leftover is not overwritten.
  if (IsCoolingDown() || !_buildingSlot) return {};
  if (_slotArr.empty()) {
    Debug::LogError("机器槽位数量为0！！");
    return {};
  }
  // ResetLastSlot indexes `_slotArr` unchecked, so the index is put right first.
  if (!IsIndexOf(_slotArr, LastIndex())) {
    Debug::LogError("槽位索引出错！！重置为0！！");
    SetLastIndex(0);
  }

  std::vector<SlotChange> changes;
  // With capacity 10 and slots at 4, 0 and 0, 25 points fill slot 0 with 6 and slot 1 with 10, and
  // the last 9 stay in slot 2. The result is {0, 4, 10} and {2, 0, 9}; slot 1 is not listed, since
  // it filled after the first.
  do {
    SlotInfo& slot = ResetLastSlot();
    if (!slot.IsIdle()) {
      _exchangeData->SetLeftProgress(pro);
      break;
    }

    const int before = slot.CurProgress();
    pro = slot.AddProgress(pro);
    if (slot.IsIdle()) {
      changes.push_back({LastIndex(), before, slot.CurProgress()});
    } else if (changes.empty()) {
      // The slot's progress is already 0 again, so its capacity is reported instead.
      changes.push_back({LastIndex(), before, slot.MaxProgress()});
    }
  } while (pro > 0);

  CheckState();
  return changes;
}

SlotInfo& MapItemExchangeMachine::ResetLastSlot() {
  // When no slot is idle, LastIndex steps on in a ring, from the last slot back to 0, and the slot
  // given back is still cooling. The caller has to check for that.
  if (!_slotArr[LastIndex()]->IsIdle()) {
    const auto idle = std::ranges::find_if(_slotArr, &SlotInfo::IsIdle);
    SetLastIndex(idle != _slotArr.end() ? (*idle)->SlotIndex() : (LastIndex() + 1) % Count(_slotArr));
  }
  return *_slotArr[LastIndex()];
}

void MapItemExchangeMachine::CheckState() {
  const bool takesPoints = std::ranges::any_of(_slotArr, &SlotInfo::IsIdle);
  SetState(takesPoints ? MapItemState::Idle : MapItemState::ExchangeMachine_CoolDown);
}

void MapItemExchangeMachine::TrySave() {
  // Once something has been granted, the batch goes out without waiting for its due time.
  if (_batch.added.empty() && !_batch.IsDue()) return;

  _batch.Postpone();
  SaveNow();
}

void MapItemExchangeMachine::SaveNow() {
  if (_batch.used.empty()) return;

  // Both lists are emptied as they are handed over, so nothing is saved twice.
  MapItemHelper::SaveExchangeMachine(this, std::exchange(_batch.used, {}), std::exchange(_batch.added, {}));
}

void MapItemExchangeMachine::ClickTips() {
  _exchangeData->SetNeedShowTips(false);
  // The panel reads this in OnShow, so it is set before DoClick.
  UIData().CurClickBuildingInfo = this;
  DoClick();
  RefreshConvertProductUI();
}

void MapItemExchangeMachine::AfterImportData() {
  MapItemBuilding::AfterImportData();
  // The slots come first, since CheckState judges by their restored states.
  for (const Ref<SlotInfo>& slot : _slotArr) slot->AfterImportData();
  CheckState();
  RefreshConvertProductUI();
}

void MapItemExchangeMachine::onFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  if (_batch.IsDue()) TrySave();
}

bool MapItemExchangeMachine::SetState(MapItemState state) {
  if (!MapItemBuilding::SetState(state)) return false;

  ProductionUtils::Broadcast(GameEvents::EVENT_EXCHANGE_MACHINE_STATE_CHANGE);
  return true;
}

void MapItemExchangeMachine::RefreshAnim() {
  if (!_msInfo) return;

  _msInfo->SetBuildingState(IsCoolingDown() ? BuildingLook::kCoolDown : BuildingLook::kIdle, /*force=*/false);
}

bool MapItemExchangeMachine::CheckTipShow(SceneTipType tipType) {
  if (tipType != SceneTipType::ConvertProduct) return MapItemBuilding::CheckTipShow(tipType);
  // ClickTips clears NeedShowTips, so after a tap the tip stays away until the flag is set again.
  return CanOperate() && CanExchange() && State() == MapItemState::Idle && _exchangeData->NeedShowTips();
}

void MapItemExchangeMachine::OnInitData() {
  MapItemBuilding::OnInitData();
  _exchangeData = _data.As<MapItemDataExchange>();
  _buildingSlot = StaticDataFactory::findBuildingSlot(_mapBuildingData->getSlotID());
  if (_buildingSlot) _product = MakeRef<SuperItem>(_buildingSlot->getProduct());

  // The SlotInfo constructor takes the row and the data from the machine, so both must be set by
  // now.
  for (int i = 0; i < _exchangeData->SlotCount(); ++i) _slotArr.push_back(MakeRef<SlotInfo>(*this, i));
  _frameActive = true;
}

Ref<IMapItemEvent> MapItemExchangeMachine::_initEvent() {
  return MakeRef<MapItemEventOpenUI>(*this, UIPanel::Conversion, /*anim=*/true);
}

void MapItemExchangeMachine::OnDisPose() {
  MapItemBuilding::OnDisPose();
  // Ends the cool-down tasks, whose callbacks lead back to the slots.
  for (const Ref<SlotInfo>& slot : _slotArr) slot->Dispose();
}

void MapItemExchangeMachine::OnFogStageChange(MSpriteState state) {
  MapItemBuilding::OnFogStageChange(state);
  RefreshConvertProductUI();
}

}  // namespace Tessel
