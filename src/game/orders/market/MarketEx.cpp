/*
 * Joins the Market sheet with the MapBuilding sheet, to collect the map objects behind the goods
 * and to list what a level unlocks. Tier 0 of a row opens the building, which GetNewUnlock
 * reports; later tiers raise its maximum number, which GetUnlockNum reports. Rows without a
 * building are skipped.
 */
#include "game/orders/market/MarketEx.h"

#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/levelup/LevelUnlockInfo.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/Market.h"

namespace Tessel {
namespace {

std::vector<Ref<Market>> RowsOrHint() {
  std::vector<Ref<Market>> rows = StaticDataManager::getSheetDatas<Market>();
  if (rows.empty()) BombEx::HintTips("Market");
  return rows;
}

void AddMapObjects(const Ref<MapBuilding>& building, OrderedSet<int>& ids) {
  if (!building) return;

  // The set keeps an id once, even if several buildings or stages share it.
  ids.insert(building->getBaseID().begin(), building->getBaseID().end());
  ids.insert(building->getHalfID().begin(), building->getHalfID().end());
}

Ref<LevelUnlockInfo> MakeUnlock(UnlockType type, const MapBuilding& building, int level) {
  auto unlock = MakeRef<LevelUnlockInfo>();
  unlock->Init(type, building.getId(), level, IconEx::GetIconPathByIconId(building.getPic()));
  return unlock;
}

}  // namespace

void MarketEx::ConvertMarketData2MapObjs() {
  OrderedSet<int> ids;
  for (const Ref<Market>& row : RowsOrHint()) {
    const Ref<MapBuilding> building = StaticDataFactory::findMapBuilding(row->getId());
    if (!building) continue;

    AddMapObjects(building, ids);
    for (const int stage : building->getStageIDs()) AddMapObjects(StaticDataFactory::findMapBuilding(stage), ids);
  }
  // Replaces the old list, so a repeated call adds nothing twice.
  allMarketsIds.assign(ids.begin(), ids.end());
}

void MarketEx::GetNewUnlock(int level, std::vector<Ref<LevelUnlockInfo>>& unlockList) {
  for (const Ref<Market>& row : RowsOrHint()) {
    const Ref<MapBuilding> building = StaticDataFactory::findMapBuilding(row->getId());
    // The count is tested before tier 0 is read, since a row may have no tiers.
    if (!building || row->getUnlockLvCount() == 0 || row->getUnlockLv(0) != level) continue;

    unlockList.push_back(MakeUnlock(UnlockType::BUILDING, *building, level));
    if (row->getMaxNum(0) > 0) unlockList.back()->SetNum(row->getMaxNum(0));
  }
}

void MarketEx::GetUnlockNum(int level, std::vector<Ref<LevelUnlockInfo>>& unlockList) {
  for (const Ref<Market>& row : StaticDataManager::getSheetDatas<Market>()) {
    const Ref<MapBuilding> building = StaticDataFactory::findMapBuilding(row->getId());
    if (!building) continue;

    // Starts at 1, because tier 0 belongs to GetNewUnlock and each tier is compared with the one
    // before.
    for (int tier = 1; tier < row->getUnlockLvCount(); ++tier) {
      if (row->getUnlockLv(tier) != level) continue;

      unlockList.push_back(MakeUnlock(UnlockType::BUILDING_NUM, *building, level));
      // Reports the increase, not the total: with maximums of 2, 3 and 5, tier 2 gives 2.
      unlockList.back()->SetNum(row->getMaxNum(tier) - row->getMaxNum(tier - 1));
    }
  }
}

}  // namespace Tessel
