/*
 * Runs the merchant ship's order as a cycle of states and keeps its saved form. Drawing an order
 * sends the ship away in Ship_Wait_Order; when that timer ends it docks in Ship_Wait_Fill, where
 * boxes are loaded. Its departure leads to Ship_Wait_Claim if at least one line is full, and
 * otherwise straight to a new order; claiming the reward draws a new order too. Timed steps come
 * from RefreshState, on frames and after an import, the others from the player. Steps of the cycle
 * change state through SetState, which tells the scene ship and the listeners, while
 * ImportFromJson and Dispose write the fields directly.
 */
#include "game/orders/ship/ShipOrderModule.h"

#include <algorithm>
#include <cmath>

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/orders/SavedItems.h"
#include "game/orders/TradePrompts.h"
#include "game/orders/ship/MapItemShip.h"
#include "game/orders/ship/MerchantShipEx.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ModuleRegistration<ShipOrderModule> kRegistration(GameModule::ShipOrder);

constexpr int kMainSceneType = 1;
// The loaded boxes are bits of a signed int, so 31 keeps clear of the sign bit. With three lines
// that leaves room for ten columns.
constexpr int kMaxBoxes = 31;

// What a whole order is worth at the player's level, in gold.
float OrderWorth() {
  // A quadratic in the level: with options A = 2, B = 10 and C = 50, level 10 gives 200 + 100 + 50
  // = 350.
  const float level = static_cast<float>(GameManager::Level());
  return Options::GetFloatOption(OptionId::OP_SHIP_REWARD_A) * level * level +
         Options::GetFloatOption(OptionId::OP_SHIP_REWARD_B) * level +
         Options::GetFloatOption(OptionId::OP_SHIP_REWARD_C);
}

// A gold tier is a multiple of the order's worth at the current level: a worth of 350 and a
// multiplier of 0.5 give 175 gold.
Ref<SuperItem> GoldTier(int multiplierOption) {
  const int gold = RoundToInt(OrderWorth() * Options::GetFloatOption(multiplierOption));
  return MakeRef<SuperItem>(MissionRewardType::Money, kGoldId, gold);
}

}  // namespace

ShipOrderModule::ShipOrderModule() {
  _moduleId = GameModule::ShipOrder;
  _needFrameUpdate = true;
  _active = true;
}

void ShipOrderModule::OnStaticInit() {
  // Both lengths are copied once and stay 0 until then, so a timer started before this call would
  // end at once.
  _op_ship_wait_time = Options::GetIntOption(OptionId::OP_SHIP_WAIT_TIME);
  _op_ship_order_time = Options::GetIntOption(OptionId::OP_SHIP_ORDER_TIME);
  // A change in the player's goods can change the answer of CanCommit, so the mark on the ship is
  // refreshed with it.
  RegisterDataListener(GameEvents::EVENT_UPDATE_ITEM, {this, &ShipOrderModule::OnItemChanged});
}

void ShipOrderModule::Dispose() {
  // With the state at None and _isActive false, no timed step runs, and SetShipOrderActive can
  // start the cycle afresh. The two lengths from the options are kept.
  _sperialItemID = 0;
  _exchangeState = 0;
  _state = ShipState::None;
  _isActive = false;
  _when_claim_show_time = 0;
  _ship_nextstamp = 0;
  _materials.clear();
  _rewards = {};
}

void ShipOrderModule::ImportFromJson(const JsonNode* jsonsrc) {
  const Ref<JsonNode> block = jsonsrc ? jsonsrc->GetAttribute("ship_order_data") : nullptr;
  if (!block) return;

  // Assigned directly rather than through SetState, which would broadcast and, for
  // Ship_Wait_Claim, overwrite the time of departure read below. The keys must match those in
  // ExportToJson.
  _isActive = block->GetAttributeBool("ia");
  _state = static_cast<ShipState>(block->GetAttributeInt("st"));
  _ship_nextstamp = block->GetAttributeLong("sp");
  _sperialItemID = block->GetAttributeInt("s");
  _exchangeState = block->GetAttributeInt("e");
  _when_claim_show_time = block->GetAttributeLong("wc");
  if (const Ref<JsonNode> materials = block->GetAttribute("m")) _materials = ImportItems(*materials);
  if (const Ref<JsonNode> tiers = block->GetAttribute("r")) {
    for (int line = 0; line < kLineCnt; ++line) {
      const Ref<JsonNode> tier = tiers->GetArrayItem(line);
      // A tier absent from the save becomes an empty list, so nothing from an earlier order stays
      // behind in that line.
      _rewards[line] = tier ? ImportItems(*tier) : Items{};
    }
  }
  RefreshCommitUI();
}

std::string ShipOrderModule::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("ia", _isActive);
  json->ExportPrty("st", static_cast<int>(_state));
  json->ExportPrty("s", _sperialItemID);
  json->ExportPrty("sp", _ship_nextstamp);
  json->ExportPrty("e", _exchangeState);
  json->ExportPrty("wc", _when_claim_show_time);
  json->ExportPrtyName("m");
  ExportItems(*json, _materials);
  json->ExportPrtyName("r");
  // The position in this array is the tier's index, and the import reads it back in the same
  // order.
  json->BeginArray();
  for (const Items& tier : _rewards) ExportItems(*json, tier);
  json->EndArray();
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void ShipOrderModule::AfterImportData() {
  // The state is compared before and after the step, to tell a ship that came back during the
  // absence from one that was already docked. The flag has to be set after RefreshState, because
  // SetState clears it.
  const bool wasAway = _state == ShipState::Ship_Wait_Order;
  RefreshState();
  if (wasAway && _state == ShipState::Ship_Wait_Fill) _playShipCome = GameManager::CurSceneType() == kMainSceneType;
}

void ShipOrderModule::DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  if (_isActive) RefreshState();
}

void ShipOrderModule::RefreshState() {
  // One stamp serves both timed states. None and Ship_Wait_Claim have no branch below, so an
  // unclaimed reward waits without limit.
  if (GameManager::ServerTime() < _ship_nextstamp) return;

  if (_state == ShipState::Ship_Wait_Order) {
    AfterOrderWait();
    // AfterOrderWait does not save, so its caller does; AfterOrderFill saves by itself.
    CommonHelper::SaveShipOrder(/*needSend=*/false, 0);
  } else if (_state == ShipState::Ship_Wait_Fill) {
    AfterOrderFill();
  }
}

int ShipOrderModule::LeftTime() const {
  return static_cast<int>(_ship_nextstamp - GameManager::ServerTime());
}

int ShipOrderModule::DiamondSpeedCnt() const {
  // The price is the remaining seconds raised to a power and then divided, rounded up and at least
  // 1. With 3600 seconds, a power of 0.5 and a divisor of 10, it is 60 / 10 = 6 diamonds.
  const float scaled = std::pow(static_cast<float>(LeftTime()), Options::GetFloatOption(OptionId::OP_SHIPTIME_A));
  return std::max(1, CeilToInt(scaled / Options::GetFloatOption(OptionId::OP_SHIPTIME_B)));
}

Ref<MapItemShip> ShipOrderModule::SceneShip() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  return scene ? ElementOr(scene->FindBuildingByType(MapBuildingType::Ship), 0).As<MapItemShip>() : nullptr;
}

Ref<SuperItem> ShipOrderModule::GetMaterial(int index) const {
  return ElementOr(_materials, index);
}

ShipOrderModule::Items ShipOrderModule::GetReward(int index) const {
  return ElementOr(_rewards, index);
}

bool ShipOrderModule::GetExchangeState(int index) const {
  // An index outside the bits counts as not loaded. A value of 5 (binary 101) means that boxes 0
  // and 2 are loaded.
  return index >= 0 && index < kMaxBoxes && (_exchangeState >> index & 1) != 0;
}

// Counts full lines wherever they lie. The tiers go by this count and not by the line's position:
// with only the first and third lines full, the result is 2 and the first two tiers are earned.
int ShipOrderModule::GetExchangeLineCnt() const {
  int fullLines = 0;
  for (int row = 0; row < kLineCnt; ++row) {
    int col = 0;
    while (col < MaterialCnt() && IsLoaded(row, col)) ++col;
    if (col == MaterialCnt()) ++fullLines;
  }
  return fullLines;
}

bool ShipOrderModule::CanCommit() const {
  if (_state != ShipState::Ship_Wait_Fill) return false;

  for (int box = 0; box < kLineCnt * MaterialCnt(); ++box) {
    // The remainder turns a box number into its column: with 4 columns, box 6 is in column 2 of
    // the second line. With no materials the loop does not run, so there is no division by zero.
    if (!GetExchangeState(box) && _materials[box % MaterialCnt()]->OK()) return true;
  }
  return false;
}

void ShipOrderModule::SetShipOrderActive() {
  if (_isActive) return;

  _isActive = true;
  // InitOrder ends with the ship away and its wait running; AfterOrderWait then docks it at once,
  // so the first order has no wait. In the reverse order the ship would end up away.
  InitOrder();
  AfterOrderWait();
  CommonHelper::SaveShipOrder(/*needSend=*/false, 0);
}

void ShipOrderModule::ShipClick() {
  if (_state == ShipState::Ship_Wait_Fill || _state == ShipState::Ship_Wait_Order) {
    UICollection::GetIns().OpenUI(UIPanel::ShipOrder, /*anim=*/true);
  } else {
    // ReceiveReward returns unless a reward is waiting, so a click in None or Idle does nothing.
    ReceiveReward(nullptr);
  }
}

void ShipOrderModule::Delivery() {
  if (_state != ShipState::Ship_Wait_Fill) return;

  AfterOrderFill();
  // AfterOrderFill moves to Ship_Wait_Claim only when a line was full, so a departure without
  // reward is not reported as complete.
  if (_state == ShipState::Ship_Wait_Claim) BI::Instance().TraceEvent(BIEvent::kShipordercomplete);
}

void ShipOrderModule::ReceiveReward(const Ref<MapItemShip>& ship) {
  if (_state != ShipState::Ship_Wait_Claim) return;

  // Has to come before InitOrder, which clears the loaded boxes and replaces the tiers. InitOrder
  // also leaves Ship_Wait_Claim, so a second call cannot pay out again.
  const Items awards = EarnedAwards();
  InitOrder();
  MapItemHelper::DrawShipOrderAward(ship, awards);
  CommonHelper::SaveShipOrder(/*needSend=*/true, _ship_nextstamp);
  PopTaskManager::NewTask(PopTaskType::TaskReward, {.pstr1 = ItemSource::ShipOrder, .obj2 = awards});

  std::string summary;
  for (const Ref<SuperItem>& award : awards) summary += Format("{0}={1};", award->ID(), award->Cnt());
  BI::Instance().TraceEvent(BIEvent::kShiporderreward, {{BIKey::kItemId, summary}});
}

ShipOrderModule::Items ShipOrderModule::EarnedAwards() const {
  Items awards;
  for (int line = 0; line < GetExchangeLineCnt(); ++line) {
    for (const Ref<SuperItem>& reward : _rewards[line]) {
      // Rewards with the same ID are merged into one entry: tiers of 300 and 500 gold become a
      // single 800. The entries are new objects, so AddCnt does not change the amounts kept in
      // _rewards.
      const auto same =
          std::ranges::find(awards, reward->ID(), [](const Ref<SuperItem>& award) { return award->ID(); });
      if (same != awards.end()) {
        (*same)->AddCnt(reward->Cnt());
      } else {
        awards.push_back(MakeRef<SuperItem>(reward->RewardType(), reward->ID(), reward->Cnt()));
      }
    }
  }
  return awards;
}

void ShipOrderModule::SureSpeed() {
  // The ship may have come back while the player was being asked, and then nothing is charged.
  if (_state != ShipState::Ship_Wait_Order) return TradePrompts::ShowWaitIsOver();

  // Read before AfterOrderWait, which moves the stamp that the price is worked out from.
  const int price = DiamondSpeedCnt();
  if (!TradePrompts::CheckDiamonds(price)) return;

  AfterOrderWait();
  MapItemHelper::ShipOrderSpeedUp(kDiamondId, price);
}

void ShipOrderModule::SetExchangeState(int row, int colCnt, int col) {
  // colCnt has to equal MaterialCnt(), or the bit would not be the one IsLoaded reads. With 3
  // columns, row 2 and column 1 give box 7.
  const int box = row * colCnt + col;
  if (box < 0 || box >= kMaxBoxes) return;

  const int linesBefore = GetExchangeLineCnt();
  _exchangeState |= 1 << box;
  const int lines = GetExchangeLineCnt();
  BroadcastData(GameEvents::EVENT_SHIP_EXCHANGE_STATE_CHANGE);
  // Reported only when this box completed a line. Setting a box that is already loaded leaves the
  // count as it was.
  if (lines != linesBefore) BI::Instance().TraceEvent(BIEvent::kShiporderline, {{BIKey::kShiplineId, lines}});
}

void ShipOrderModule::ChangeOrderLog(int orderid, int moneyNum) {
  BI::Instance().TraceEvent(BIEvent::kShiporderdelivery, {{BIKey::kOrderId, orderid + 1}, {BIKey::kCoinNum, moneyNum}});
}

void ShipOrderModule::InitOrder() {
  const int cnt = DrawGoodsCount();
  // The worth is shared evenly by all the boxes. A worth of 900 and 3 kinds of goods give 100 for
  // each box: at a price of 30 a box asks for 3, and at 250 the rounding gives 0, which is raised
  // to 1.
  const float boxWorth = OrderWorth() / static_cast<float>(cnt) / kLineCnt;
  _materials.clear();
  _exchangeState = 0;
  for (const Ref<MerchantShip>& row : MerchantShipEx::GetOrderList(GameManager::Level(), cnt)) {
    const int count = std::max(1, RoundToInt(boxWorth / static_cast<float>(row->getPrice())));
    _materials.push_back(MakeRef<SuperItem>(MissionRewardType::Item, row->getId(), count));
  }

  const std::vector<std::string> bonusIds = Split(Options::GetStrOption(OptionId::OP_SHIPITEMBONUS), ';');
  _sperialItemID = ParseInt(ElementOr(bonusIds, Random::Shared().Next(Count(bonusIds))));

  // Needs the bonus item picked just above, since the third tier hands it out.
  InitReward();
  AfterOrderInitTime();
  RefreshCommitUI();
  BI::Instance().TraceEvent(BIEvent::kShiporderrefresh);
}

void ShipOrderModule::InitReward() {
  const float items = Options::GetFloatOption(OptionId::OP_SHIP_ITEMS_A) * static_cast<float>(GameManager::Level()) +
                      Options::GetFloatOption(OptionId::OP_SHIP_ITEMS_B);
  // Grows with the level up to a cap: A = 0.2, B = 1 and level 7 give 2.4, rounded up to 3 unless
  // the maximum is lower.
  const int itemCnt = std::min(Options::GetIntOption(OptionId::OP_SHIP_ITEMS_MAX), CeilToInt(items));
  const int diamonds = Options::GetIntOption(OptionId::OP_SHIP_DIAMOND_BONUS);

  _rewards[0] = {GoldTier(OptionId::OP_SHIP_GOLD_MULTIPLIER1)};
  _rewards[1] = {GoldTier(OptionId::OP_SHIP_GOLD_MULTIPLIER2)};
  _rewards[2] = {MakeRef<SuperItem>(MissionRewardType::Money, kDiamondId, diamonds),
                 MakeRef<SuperItem>(MissionRewardType::Item, _sperialItemID, itemCnt)};
}

void ShipOrderModule::AfterOrderWait() {
  _when_claim_show_time = 0;
  // Set before SetState, whose listeners may read the time left.
  _ship_nextstamp = GameManager::ServerTime() + _op_ship_order_time;
  SetState(ShipState::Ship_Wait_Fill);
}

void ShipOrderModule::AfterOrderFill() {
  // Taken before InitOrder, which empties the boxes. Without a full line, whatever was loaded is
  // dropped along with the old order.
  const bool hasReward = GetExchangeLineCnt() > 0;
  if (hasReward) {
    SetState(ShipState::Ship_Wait_Claim);
  } else {
    InitOrder();
    if (const Ref<MapItemShip> ship = SceneShip()) ship->ShowShipLeave();
  }
  CommonHelper::SaveShipOrder(/*needSend=*/!hasReward, _ship_nextstamp);
}

// The wait counts from when the ship left, however late its reward is claimed.
void ShipOrderModule::AfterOrderInitTime() {
  // With a departure at 1000 and a wait of 600, the ship is due at 1600. Claimed at 1400, that
  // leaves 200 seconds; claimed at 2000, the ship docks at the next RefreshState.
  const int64_t leftAt = _when_claim_show_time != 0 ? _when_claim_show_time : GameManager::ServerTime();
  _when_claim_show_time = 0;
  _ship_nextstamp = leftAt + _op_ship_wait_time;
  SetState(ShipState::Ship_Wait_Order);
}

void ShipOrderModule::SetState(ShipState st) {
  if (_state == st) return;

  _state = st;
  // A pending arrival belongs to the state being left, so it does not outlast the change.
  _playShipCome = false;
  // Kept until the reward is claimed, when AfterOrderInitTime counts the wait from it.
  if (st == ShipState::Ship_Wait_Claim) _when_claim_show_time = GameManager::ServerTime();
  if (const Ref<MapItemShip> ship = SceneShip()) ship->ShowChangeTo(st);
  BroadcastData(GameEvents::EVENT_SHIP_STATE_CHANGE);
}

void ShipOrderModule::OnItemChanged(int, int64_t, IShareableData*) {
  RefreshCommitUI();
}

void ShipOrderModule::RefreshCommitUI() {
  if (const Ref<MapItemShip> ship = SceneShip()) ship->RefreshCommitUI();
}

}  // namespace Tessel
