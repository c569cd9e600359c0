/*
 * Keeps the slots of the order board filled. InitOrder makes them and ImportFromJson overwrites
 * them from a save; after that they are refilled on a level up, on a delivery and when the wait
 * after a deletion ends. These refills go through Refill, which lends each slot the board's memory
 * of the last customers and the last special order, so that all slots advance one common sequence.
 * UpdateOrderStatus follows such changes, works out each slot's board status again and broadcasts
 * it.
 */
#include "game/orders/board/OrderModule.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/hud/UIDataModule.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/transactions/CommonHelper.h"

namespace Tessel {
namespace {

const ModuleRegistration<OrderModule> kRegistration(GameModule::Order);

// The comparison is strict: a slot due at 500 still waits at 500.
bool IsWaitOver(const PlayerOrder& order) {
  return order.Status() == OrderStatus::Reseting && order.ResetFinishTime() < GameManager::ServerTime();
}

OrderBoardStatus BoardStatusOf(const PlayerOrder& order) {
  if (order.Status() == OrderStatus::Reseting) return OrderBoardStatus::Reseting;
  if (order.Status() != OrderStatus::Valid) return OrderBoardStatus::Empty;
  return order.OK() ? OrderBoardStatus::Ready : OrderBoardStatus::Lacking;
}

}  // namespace

OrderModule::OrderModule() {
  _moduleId = GameModule::Order;
  _needFrameUpdate = true;
  _active = true;
}

void OrderModule::InitOrder() {
  // Dispose empties the slots but keeps them, so a later call returns here and registers no
  // listener twice.
  if (!_allPlayerOrder.empty()) return;

  const int slots = Options::GetIntOption(OptionId::OP_ORDER_MAX_NUM);
  for (int index = 0; index < slots; ++index) _allPlayerOrder.push_back(MakeRef<PlayerOrder>(index));
  // UpdateOrderStatus writes by slot index, so this needs an entry for every slot before the first
  // update.
  _orderBoardStatus.resize(_allPlayerOrder.size());
  GiveFirstOrder();

  RegisterDataListener(GameEvents::EVENT_UPDATE_LEVEL, {this, &OrderModule::PlayerLevelUp});
  RegisterDataListener(GameEvents::EVENT_UPDATE_ITEM, {this, &OrderModule::UpdateItem});
}

void OrderModule::Dispose() {
  IsServerSyned = false;
  _deliveryFinishTime = 0;
  _fixedOrderIndex = -1;
  _pValue = 0;
  _isInitOrder = 1;
  _normalNpcId = 0;
  _specialNpcId = 0;
  // `_fixedOrderIndex` has to be back at -1 by now, since GiveFirstOrder takes the row after it,
  // which is then row 0.
  ClearOrder();
  GiveFirstOrder();
}

void OrderModule::ClearOrder() {
  for (const Ref<PlayerOrder>& order : _allPlayerOrder) order->Clear();
}

void OrderModule::GiveFirstOrder() {
  // GenerateFixedOrder appends its materials, so the slot has to be new or cleared.
  if (!_allPlayerOrder.empty()) _allPlayerOrder.front()->GenerateFixedOrder(_fixedOrderIndex);
}

void OrderModule::ImportFromJson(const JsonNode* node) {
  if (!node) return;

  // CalOderBaseReward adds to the slot's totals, so they must start at zero. Slots that the save
  // does not name stay empty.
  ClearOrder();
  IsServerSyned = true;
  for (const Ref<JsonNode>& block : node->Children()) {
    if (block->Name() == "order_data") {
      ImportBoard(*block);
    } else if (const Ref<PlayerOrder> order = GetOrdersByIdx(ParseInt(block->Name(), -1))) {
      order->ImportFromJson(*block);
      // Needs the imported materials, grade and special order id, so it can only follow the
      // import.
      order->CalOderBaseReward();
    }
  }
  UpdateOrderStatus();
}

void OrderModule::ImportBoard(const JsonNode& node) {
  _normalNpcId = node.GetAttributeInt("n");
  _specialNpcId = node.GetAttributeInt("s");
  _pValue = node.GetAttributeInt("p");
  _isInitOrder = node.GetAttributeInt("i");
  _fixedOrderIndex = node.GetAttributeInt("fi");
  // The saved time is that of another run's clock.
  _deliveryFinishTime = 0;
}

std::string OrderModule::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("n", _normalNpcId);
  json->ExportPrty("s", _specialNpcId);
  json->ExportPrty("p", _pValue);
  json->ExportPrty("t", _deliveryFinishTime);
  json->ExportPrty("i", _isInitOrder);
  json->ExportPrty("fi", _fixedOrderIndex);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void OrderModule::CheckNeedSynToServer() {
  // ImportFromJson sets the flag too, so a board that came from a save is not set up again.
  if (IsServerSyned) return;

  IsServerSyned = true;
  CommonHelper::InitOrder();
}

Ref<PlayerOrder> OrderModule::GetOrdersByIdx(int idx) const {
  return ElementOr(_allPlayerOrder, idx);
}

std::vector<Ref<PlayerOrder>> OrderModule::GetValidOrders() {
  std::vector<Ref<PlayerOrder>> orders;
  for (const Ref<PlayerOrder>& order : _allPlayerOrder) {
    // CheckResets looks only once every `kResetCheckGap`, so a wait may have ended since its last
    // pass. A refill that finds no goods leaves the slot at None, which is why the status is
    // tested afterwards.
    if (IsWaitOver(*order)) Refill(*order);
    if (order->Status() != OrderStatus::None) orders.push_back(order);
  }
  UpdateOrderStatus();
  return orders;
}

void OrderModule::UpdateOrderStatus() {
  for (const Ref<PlayerOrder>& order : _allPlayerOrder) _orderBoardStatus[order->Index()] = BoardStatusOf(*order);
  BroadcastData(GameEvents::EVENT_ORDER_BOARD_STATUS);
}

void OrderModule::UpdateItem(int, int64_t, IShareableData*) {
  UpdateOrderStatus();
}

// The level may have come from a delivery that is still being saved, so the new slots wait for the next frame.
void OrderModule::PlayerLevelUp(int, int64_t, IShareableData*) {
  _needCheck = true;
}

void OrderModule::DoFrameUpdate(int64_t /*currentTime*/, int delta) {
  if (_needCheck) {
    _needCheck = false;
    checkCreateNewOrder();
  }

  _delayTime -= delta;
  if (_delayTime > 0) return;

  // With a gap of 1000 and frames of 400, the check runs on the third frame, at -200. The
  // overshoot is not carried over.
  _delayTime = kResetCheckGap;
  CheckResets();
}

void OrderModule::checkCreateNewOrder() {
  if (const Ref<LevelUp> row = StaticDataFactory::findLevelUp(GameManager::Level())) {
    _curLevelOrderNum = row->getOrderNum();
  }

  // The smaller count keeps the index inside the slots when a level grants more than exist. Only
  // empty slots are filled: one that is waiting after a deletion keeps its wait.
  for (int index = 0; index < std::min(OrderCnt(), _curLevelOrderNum); ++index) {
    if (_allPlayerOrder[index]->Status() == OrderStatus::None) Refill(*_allPlayerOrder[index]);
  }
  UpdateOrderStatus();
}

void OrderModule::CheckResets() {
  bool hasChanged = false;
  for (const Ref<PlayerOrder>& order : _allPlayerOrder) {
    if (!IsWaitOver(*order)) continue;

    // Leaves the slot either Valid or None, so the next check does not refill it again.
    Refill(*order);
    UpdateOrderStatus();
    hasChanged = true;
  }
  if (hasChanged) BroadcastData(GameEvents::EVENT_REFRESH_ORDER);
}

void OrderModule::Refill(PlayerOrder& order, bool isDelivery) {
  order.GenerateNewOrder(_normalNpcId, _specialNpcId, _fixedOrderIndex, isDelivery);
}

bool OrderModule::DeliveryOrder(const Ref<PlayerOrder>& order) {
  if (!order) return false;

  _delivering = true;
  _deliveryFinishTime = Clock::RealTime() + static_cast<float>(Options::GetIntOption(OptionId::OP_ORDER_COMPLETE_TIME));
  // Use and GetReward note the cost and the rewards while the slot still holds the delivered
  // order. Refill then clears the slot and pays what was noted, so it has to come last.
  order->Use();
  order->GetReward(_pValue, _isInitOrder);
  BroadcastData(GameEvents::EVENT_ORDER_COMPLETE);

  ++_pg_state;
  BroadcastData(GameEvents::EVENT_ORDER_BOARD_PIGEON_STATUS);

  Refill(*order, /*isDelivery=*/true);
  UpdateOrderStatus();
  return true;
}

bool OrderModule::GMDelivery(const Ref<PlayerOrder>& order) {
  if (!order) return false;

  // No payment follows, but a chest roll still moves `_pValue` and `_isInitOrder`, and with them
  // the chances of later chests.
  order->GetReward(_pValue, _isInitOrder);
  return true;
}

bool OrderModule::ResetOrder() {
  const Ref<PlayerOrder> order = GameManager::GetUIDataModule().SelectedOrder;
  if (!order) return false;

  // SetStatus is what saves the slot, so the time and the grade are set before it.
  order->SetResetFinishTime(GameManager::ServerTime() + Options::GetIntOption(OptionId::OP_ORDER_DELBREAK_TIME));
  // The replacement starts the cycle of grades again.
  order->SetGrade(OrderType::SpecialGrade);
  order->SetStatus(OrderStatus::Reseting);
  UpdateOrderStatus();
  return true;
}

bool OrderModule::ResetFinish() {
  // Refill does not look at the finish time, so the wait ends at once.
  Refill(*GameManager::GetUIDataModule().SelectedOrder);
  UpdateOrderStatus();
  return true;
}

}  // namespace Tessel
