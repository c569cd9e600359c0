/*
 * Changes the player's diamonds, gold, experience and strength, and tells the rest of the game
 * about it. AddMoney and SubMoney pick the balance by its id; the chosen method stores the new
 * value before it broadcasts, so listeners read the changed balance. Enough experience leads from
 * AddExp into RaiseLevel, which queues the row of the level left for the next frame update.
 * Spending strength can also start the recovery clock that RunLocalGetPhy reads.
 */
#include <limits>

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/role/RoleModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIAdjust.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/RoleProperties.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

// Kept in 64 bits so that sums are compared before they are narrowed to int.
constexpr int64_t kLargestBalance = std::numeric_limits<int>::max();

// The tutorial shows this level-up itself.
constexpr int kTaughtLevel = 2;

void TraceGain(const char* event, const char* sourceKey, const std::string& source, const char* countKey, int cnt) {
  BI::Instance().TraceEvent(event, BI::MapInfo({{sourceKey, source}, {countKey, cnt}}));
}

// A source may carry a product id behind a semicolon.
void TraceSpend(const char* event, const char* sourceKey, const std::string& source, const char* countKey, int cnt) {
  // The source "shop;p1" is reported as the way "shop" with the product id "p1".
  const std::vector<std::string> parts = Split(source, ';');
  BI::Instance().TraceEvent(event,
                            BI::MapInfo({{sourceKey, parts[0]}, {countKey, cnt}, {"product_id", ElementOr(parts, 1)}}));
}

}  // namespace

// An id other than these four changes nothing; SubMoney answers it with false.
void RoleModule::AddMoney(int id, int cnt, const std::string& source, bool /*showAnim*/) {
  switch (id) {
    case kDiamondId: return AddDiamond(cnt, source);
    case kGoldId: return AddGold(cnt, source);
    case kExpId: return AddExp(cnt);
    case kPhyId: return AddPhy(cnt, source);
  }
}

bool RoleModule::SubMoney(int id, int cnt, const std::string& source, int /*productid*/) {
  switch (id) {
    case kDiamondId: return SubDiamond(cnt, source);
    case kGoldId: return SubGold(cnt, source);
    case kExpId: return SubExp(cnt);
    case kPhyId: return SubPhy(cnt, source);
    default: return false;
  }
}

void RoleModule::AddDiamond(int cnt, const std::string& source) {
  Debug::Log("获得钻石：" + ToText(cnt));
  _oldDiamond = _diamond;
  // A sum that reaches the limit is set to one below it: 2147483640 + 10 becomes 2147483646. Such
  // a grant is broadcast but not traced.
  if (int64_t{_diamond} + cnt >= kLargestBalance) {
    _diamond = kLargestBalance - 1;
  } else {
    _diamond += cnt;
    TraceGain(BIEvent::kDiamondincrease, "diamondobtain_way", source, "diamond_num", cnt);
  }
  BroadcastData(GameEvents::EVENT_UPDATE_DIAMOND);
}

void RoleModule::AddGold(int cnt, const std::string& source) {
  _oldGold = _gold;
  // Unlike diamonds, gold is not cut to fit: a grant that would pass the limit is dropped whole,
  // without an event. A sum equal to the limit is still accepted.
  if (int64_t{_gold} + cnt > kLargestBalance) return;

  _gold += cnt;
  BroadcastData(GameEvents::EVENT_UPDATE_GOLD);
  TraceGain(BIEvent::kCoinincrease, "coinobtain_way", source, "coin_num", cnt);
}

void RoleModule::AddExp(int cnt) {
  _oldLevel = _level;
  _oldExp = _exp;
  _exp = static_cast<int>(std::min(int64_t{_exp} + cnt, kLargestBalance));

  const Ref<LevelUp> row = StaticDataFactory::findLevelUp(_level);
  // A row that asks for no experience raises nothing. The check runs once per grant, after the sum
  // is stored.
  if (row && row->getNeedExp() > 0 && _exp >= row->getNeedExp()) RaiseLevel(row);
  // Sent after a possible level-up, so listeners see the experience that is left over.
  BroadcastData(GameEvents::EVENT_UPDATE_EXP);
}

void RoleModule::RaiseLevel(const Ref<LevelUp>& left) {
  // Just the price of the level left is taken: 140 points against a need of 100 carry 40 over.
  _exp -= left->getNeedExp();
  _levelUpData.push_back(left);
  // The level is raised before the events below, whose listeners may ask for it.
  const int level = ++_level;

  const Ref<LevelUp> next = StaticDataFactory::findLevelUp(level + 1);
  if (next && _exp >= next->getNeedExp()) _exp = std::max(next->getNeedExp() - 1, 0);
  BroadcastData(GameEvents::EVENT_UPDATE_LEVEL, level);

  if (level == kTaughtLevel) {
    NewHandManager::NeedShowLevelUp = true;
  } else {
    PopTaskManager::NewTask(PopTaskType::TaskLevelUp);
    DiscountProManager::Instance().StartTriggerPoint(DiscountProTriggerType::LevelUp);
  }

  BIAdjust::Instance().TraceLevel(level);
  BroadcastData(GameEvents::EVENT_CHECK_SURVEYSTATUS);
  BI::Instance().TraceEvent(BIEvent::kRank, {{"level_after", level}, {"level_before", ToText(level - 1)}});
}

void RoleModule::AddPhy(int cnt, const std::string& source) {
  _oldPhy = _phy;
  // The sum may pass MaxPhy, because the cap here is the int range. A negative count stops at 0.
  _phy = static_cast<int>(Clamp<int64_t>(int64_t{_phy} + cnt, 0, kLargestBalance));
  TraceGain(BIEvent::kEnergyincrease, "energyobtain_type", source, "energyobtain_num", cnt);
  // Set before the broadcast, so a listener can tell where the change came from.
  UpdatePhySource = source;
  BroadcastData(GameEvents::EVENT_UPDATE_PHY);
}

bool RoleModule::SubDiamond(int cnt, const std::string& source) {
  // The old value is stored even if the payment fails, and then equals the current one.
  _oldDiamond = _diamond;
  if (_diamond < cnt) {
    GameManager::ShowBuyDiamond(/*isClick=*/false);
    return false;
  }

  _diamond -= cnt;
  BroadcastData(GameEvents::EVENT_UPDATE_DIAMOND);
  TraceSpend(BIEvent::kDiamondreduce, "diamonduse_type", source, "diamond_num", cnt);
  return true;
}

bool RoleModule::SubGold(int cnt, const std::string& source) {
  _oldGold = _gold;
  if (_gold < cnt) {
    // The offer is given the full price and its source, not the shortfall.
    GameManager::ShowBuyGold(cnt, source);
    return false;
  }

  _gold -= cnt;
  BroadcastData(GameEvents::EVENT_UPDATE_GOLD);
  TraceSpend(BIEvent::kCoinreduce, "coinuse_way", source, "coin_num", cnt);
  return true;
}

// Takes from the progress within the current level and does not lower the level itself.
bool RoleModule::SubExp(int cnt) {
  if (_exp < cnt) return false;

  _exp -= cnt;
  BroadcastData(GameEvents::EVENT_UPDATE_EXP);
  return true;
}

bool RoleModule::SubPhy(int cnt, const std::string& source) {
  _oldPhy = _phy;
  if (_phy < cnt) return false;

  _phy -= cnt;
  // The recovery clock starts when strength drops from the limit or above to below it. With a
  // limit of 50, going from 52 to 47 sets the stamp to now; going on from 47 to 42 leaves it
  // alone, so spending does not restart a running period. RunLocalGetPhy moves the stamp in memory
  // at full strength, hence the save here.
  if (_oldPhy >= MaxPhy() && _phy < MaxPhy()) {
    _lastGetPhyTime = GameManager::ServerTime();
    CommonHelper::SaveRoleData(RoleKey::kLastGetPhyTime);
  }
  UpdatePhySource = source;
  BroadcastData(GameEvents::EVENT_UPDATE_PHY);
  return true;
}

}  // namespace Tessel
