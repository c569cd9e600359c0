/*
 * Fills one slot of the board with an order and turns that order into costs and rewards when it is
 * delivered. A new order is the next row of the SpecialOrder sheet while rows remain; after that
 * it is drawn at random, with a grade that cycles from 1 to 4. A delivery runs Use, GetReward and
 * then GenerateNewOrder with `autoSaveItem`: the first two only note amounts in `_costDic` and
 * `_rewardDic`, and the third hands them to the transaction and empties them.
 */
#include "game/orders/board/PlayerOrder.h"

#include <algorithm>
#include <cmath>

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/inventory/gathering/DropResult.h"
#include "game/inventory/items/SuperItem.h"
#include "game/orders/LevelRows.h"
#include "game/orders/SavedItems.h"
#include "game/orders/board/OrderEx.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Order.h"
#include "game/staticdata/rows/SpecialOrder.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

int LackPrice(const PlayerOrder::Items& items) {
  int price = 0;
  for (const Ref<SuperItem>& item : items) price += item->LackNeedDiamond();
  return price;
}

// The rare drop grows likelier with every chest that lacks it.
std::vector<int> DrawChestDrops(int& pValue, int& isInitOrder) {
  // The initial chance is loaded once, for the first chest. After a rare drop the chance falls
  // back to the minimum option instead.
  if (isInitOrder == 1) {
    pValue = Options::GetIntOption(OptionId::OP_ORDERCHEST_P_INIT);
    isInitOrder = 0;
  }

  const int normal = Options::GetIntOption(OptionId::OP_ORDERCHEST_DROPID_NORMAL);
  // With a chance of 30, a draw of 31 misses and one of 30 hits. Each miss raises the chance
  // without a cap; from 100 on, no draw can miss.
  if (Random::Shared().Range(1, 100) > pValue) {
    pValue += Options::GetIntOption(OptionId::OP_ORDERCHEST_P_INC);
    return {normal};
  }

  pValue = Options::GetIntOption(OptionId::OP_ORDERCHEST_P_MIN);
  ++PlayerOrder::RareChestCount;
  return {normal, Options::GetIntOption(OptionId::OP_ORDERCHEST_DROPID_RARE)};
}

void CacheRewards(PlayerOrder::Items& list, MissionRewardType kind, int id, int count) {
  list.push_back(MakeRef<SuperItem>(kind, id, count));
}

PlayerOrder::Items CalculateSpecialReward(std::vector<int> dropIds) {
  // Ids below 1 are taken out before the roll, so a drop option of 0 adds nothing.
  std::erase_if(dropIds, [](int id) { return id < 1; });

  PlayerOrder::Items items;
  for (const DropItem& drop : DropResult::Roll(dropIds))
    CacheRewards(items, MissionRewardType::Item, drop.ItemId(), drop.Count());
  return items;
}

}  // namespace

void PlayerOrder::SetStatus(OrderStatus status) {
  // The generators and Clear write `_status` directly, and GenerateNewOrder saves once at the end.
  // Going through here would start a save for a half-built order.
  if (_status == status) return;

  _status = status;
  CommonHelper::SaveOrder(_index);
}

bool PlayerOrder::OK() const {
  // True for an empty list, so an empty slot counts as OK here. BoardStatusOf rules that out by
  // testing the status first.
  return std::ranges::all_of(_materials, [](const Ref<SuperItem>& item) { return item->OK(); });
}

bool PlayerOrder::HasCanBuy() const {
  return std::ranges::any_of(_materials, [](const Ref<SuperItem>& item) { return !item->OK() && item->CanBuy(); });
}

PlayerOrder::Items PlayerOrder::AllCanBuyMetarials() const {
  Items items = _materials;
  std::erase_if(items, [](const Ref<SuperItem>& item) { return !item->CanBuy(); });
  return items;
}

int PlayerOrder::CanBuyLackNeedDiamond() const {
  return LackPrice(AllCanBuyMetarials());
}

int PlayerOrder::LackNeedDiamond() const {
  return LackPrice(_materials);
}

int PlayerOrder::SpeedCost(int64_t leftTime) {
  const float scaled = std::pow(static_cast<float>(leftTime), Options::GetFloatOption(OptionId::OP_ORDERTIME_A));
  // With an exponent of 0.5 and a divisor of 2, for example, 3600 seconds would cost 60 / 2 = 30.
  // However short the wait, the price is at least 1.
  return std::max(1, RoundToInt(scaled / Options::GetFloatOption(OptionId::OP_ORDERTIME_B)));
}

void PlayerOrder::GenerateNewOrder(int& normalNpc, int& specialNpc, int& fixedOrderIdx, bool autoSaveItem) {
  Clear();
  // The random draw runs only once the special orders have run out. GenerateFixedOrder changes
  // nothing when it returns false, so the draw starts from a cleared slot.
  const bool hasOrder = GenerateFixedOrder(fixedOrderIdx) || GenerateRandomOrder(normalNpc, specialNpc);

  // A delivery is paid even when no order follows it.
  if (autoSaveItem) {
    CommonHelper::SaveOrderAndGetReward(_index, _costDic, _rewardDic);
  } else if (hasOrder) {
    CommonHelper::SaveOrder(_index);
  }
  // Emptied on every path, so that rewards noted without a payment, as by GMDelivery, are not left
  // for a later order.
  _costDic.clear();
  _rewardDic.clear();

  if (hasOrder) traceLog(BIEvent::kBoardorderrefresh);
}

bool PlayerOrder::GenerateFixedOrder(int& index) {
  // `index` is the row handed out last, so -1 takes row 0. The sum is done in 64 bits and cannot
  // overflow, whatever index a save brings.
  const Ref<SpecialOrder> row = ElementOr(StaticDataManager::getSheetDatas<SpecialOrder>(), int64_t{index} + 1);
  if (!row) return false;

  ++index;
  _npcId = row->getNpcid();
  _status = OrderStatus::Valid;
  _fixdOrderId = row->getId();
  // This also sets where the random cycle goes on: the grade after a boxed order is 1, after any
  // other 2.
  _grade = row->getBox() == 1 ? OrderType::SpecialGrade : 1;
  for (const std::vector<int>& pair : {row->getOrderitem1(), row->getOrderitem2(), row->getOrderitem3()}) {
    // A cell holds an item id and a count; one with fewer than two values adds no material.
    if (pair.size() > 1) _materials.push_back(MakeRef<SuperItem>(MissionRewardType::Item, pair[0], pair[1]));
  }
  TakeRewardsOf(*row);
  return true;
}

bool PlayerOrder::GenerateRandomOrder(int& normalNpc, int& specialNpc) {
  // Clear keeps the grade, so it runs 1, 2, 3, 4, 1. A new slot starts at 0 and gets 1. The grade
  // and the customer advance even if no goods are found below.
  _grade = _grade == OrderType::SpecialGrade ? 1 : _grade + 1;
  const bool isSpecial = _grade == OrderType::SpecialGrade;
  // A reference, so that the new customer is written back to the board. The two types take turns
  // separately.
  int& lastNpc = isSpecial ? specialNpc : normalNpc;
  _npcId = NpcEx::GetNpcId(isSpecial ? OrderType::Special : OrderType::Normal, lastNpc);
  lastNpc = _npcId;

  const int cnt = DrawGoodsCount();
  const std::vector<Ref<Order>> rows = OrderEx::GetOrderList(GameManager::Level(), cnt);
  if (rows.empty()) return false;

  const float level = static_cast<float>(GameManager::Level());
  const float worth = Options::GetFloatOption(OptionId::OP_ORDER_REWARD_A) * level * level +
                      Options::GetFloatOption(OptionId::OP_ORDER_REWARD_B) * level +
                      Options::GetFloatOption(OptionId::OP_ORDER_REWARD_C);
  // A worth of 600 with a multiplier of 1.5 and 3 goods gives shares of 300; a good priced at 70
  // is then asked for 4 times. The split is by the count asked for, so if fewer rows come back,
  // each share stays the same.
  const float share = worth * multiplierValue() / static_cast<float>(cnt);
  for (const Ref<Order>& row : rows) {
    const int count = std::max(1, RoundToInt(share / static_cast<float>(row->getPrice())));
    _materials.push_back(MakeRef<SuperItem>(MissionRewardType::Item, row->getId(), count));
  }

  _status = OrderStatus::Valid;
  // Clear has set the special order id and the totals to 0, so this sums over the materials just
  // added.
  CalOderBaseReward();
  return true;
}

float PlayerOrder::multiplierValue() const {
  static constexpr int kByGrade[] = {OptionId::OP_MULTIPLIER_STEP1, OptionId::OP_MULTIPLIER_STEP2,
                                     OptionId::OP_MULTIPLIER_STEP3, OptionId::OP_MULTIPLIER_STEP4};
  // The saved grade is not checked on import; this test keeps `_grade - 1` inside the four
  // entries.
  if (_grade < 1 || _grade > OrderType::SpecialGrade) return static_cast<float>(Options::GetIntOption(kByGrade[0]));
  return Options::GetFloatOption(kByGrade[_grade - 1]);
}

void PlayerOrder::TakeRewardsOf(const SpecialOrder& row) {
  _expNum = row.getExp();
  _goldNum = row.getGold();
  _phyNum = row.getPhy();
}

void PlayerOrder::CalOderBaseReward() {
  if (const Ref<SpecialOrder> row = StaticDataFactory::findSpecialOrder(_fixdOrderId)) return TakeRewardsOf(*row);

  for (const Ref<SuperItem>& material : _materials) {
    const Ref<Order> row = StaticDataFactory::findOrder(material->ID());
    if (!row || material->Cnt() < 1) continue;

    // Three pieces of a good worth 2 experience and priced at 10 add 6 and 30.
    _expNum += row->getExp() * material->Cnt();
    _goldNum += row->getPrice() * material->Cnt();
  }

  const std::vector<std::string> phyByGrade = Split(Options::GetStrOption(OptionId::OP_ENERGY_STEP_BONUS), ';');
  // Grades count from 1: with "5;10;15;20", grade 2 reads 10. The present value is the fallback.
  _phyNum = ParseInt(ElementOr(phyByGrade, _grade - 1), _phyNum);
}

void PlayerOrder::Clear() {
  _fixdOrderId = 0;
  _expNum = 0;
  _goldNum = 0;
  _phyNum = 0;
  _npcId = 0;
  _materials.clear();
  _status = OrderStatus::None;
}

void PlayerOrder::Use() {
  _costDic.clear();
  // Adds up, because two materials may name the same item.
  for (const Ref<SuperItem>& material : _materials) _costDic[material->ID()] += material->Cnt();
}

void PlayerOrder::GetReward(int& pValue, int& isInitOrder) {
  Items base;
  for (const auto& [id, cnt] : {std::pair{kExpId, _expNum}, {kGoldId, _goldNum}, {kPhyId, _phyNum}}) {
    if (cnt > 0) CacheRewards(base, MissionRewardType::Money, id, cnt);
  }
  // Rolled once, and the same result is both shown and noted. A second roll could give other items
  // and would move the chance again.
  const Items chest = RollChest(pValue, isInitOrder);
  PopTaskManager::NewTask(PopTaskType::TaskReward, {.obj1 = base, .obj2 = chest});

  _rewardDic.clear();
  for (const Items& rewards : {base, chest}) {
    for (const Ref<SuperItem>& reward : rewards) _rewardDic[reward->ID()] += reward->Cnt();
  }
  traceLog(BIEvent::kBoardordercomplete);
}

PlayerOrder::Items PlayerOrder::RollChest(int& pValue, int& isInitOrder) const {
  if (_grade != OrderType::SpecialGrade) return {};
  // Only a random order draws against the growing chance. One from the sheet uses its row's own
  // drops and leaves `pValue` alone.
  if (_fixdOrderId < 1) return CalculateSpecialReward(DrawChestDrops(pValue, isInitOrder));

  const Ref<SpecialOrder> row = StaticDataFactory::findSpecialOrder(_fixdOrderId);
  return row && row->getBox() == 1 ? CalculateSpecialReward(row->getDropid()) : Items{};
}

void PlayerOrder::traceLog(const char* event) const {
  BI::Instance().TraceEvent(event, {{BIKey::kOrderType, _grade == OrderType::SpecialGrade ? "special" : "common"},
                                    {BIKey::kOrderId, _grade},
                                    {BIKey::kEnergyobtainNum, _phyNum},
                                    {BIKey::kCoinNum, _goldNum}});
}

std::string PlayerOrder::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("n", _npcId);
  json->ExportPrty("g", _grade);
  json->ExportPrty("s", static_cast<int>(_status));
  json->ExportPrty("t", _resetFinishTime);
  json->ExportPrty("f", _fixdOrderId);
  json->ExportPrtyName("m");
  ExportItems(*json, _materials);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void PlayerOrder::ImportFromJson(const JsonNode& node) {
  _resetFinishTime = node.GetAttributeLong("t");
  _npcId = node.GetAttributeInt("n");
  _grade = node.GetAttributeInt("g");
  _status = static_cast<OrderStatus>(node.GetAttributeInt("s"));
  _fixdOrderId = node.GetAttributeInt("f");
  // Without this block the materials stay as they were, which is empty after the board's
  // ClearOrder.
  if (const Ref<JsonNode> materials = node["m"]) _materials = ImportItems(*materials);
}

}  // namespace Tessel
