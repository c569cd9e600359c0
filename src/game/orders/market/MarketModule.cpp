/*
 * Builds one MarketInfo for each row of the market sheet and keeps it in a flat list and by view
 * type. Both hold the same objects, so a tier or mark set through the list shows in the tabs as
 * well. Level events move the tiers, while the list of a tab is filtered and sorted anew at each
 * request, because storage and placed copies can change in between.
 */
#include "game/orders/market/MarketModule.h"

#include <algorithm>

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/orders/market/MarketInfo.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Market.h"

namespace Tessel {
namespace {

const ModuleRegistration<MarketModule> kRegistration(GameModule::Market);

int CountNew(const std::vector<Ref<MarketInfo>>& entries) {
  return static_cast<int>(std::ranges::count_if(entries, [](const Ref<MarketInfo>& info) { return info->IsNew(); }));
}

}  // namespace

MarketModule::MarketModule() {
  _moduleId = GameModule::Market;
  _active = true;
}

void MarketModule::InitStaticData() {
  _allMarketInfoList.clear();
  _tagMarketDic.clear();
  for (const Ref<Market>& row : StaticDataManager::getSheetDatas<Market>()) {
    const auto info = MakeRef<MarketInfo>();
    info->Init(row);
    _tagMarketDic[info->ViewType()].push_back(info);
    _allMarketInfoList.push_back(info);
  }

  // Gives each entry a tier before any level event arrives, and marks nothing, as no level-up has
  // happened.
  OnLevelChange(1, /*setNew=*/false);
  RegisterDataListener(GameEvents::EVENT_UPDATE_LEVEL, {this, &MarketModule::OnLevelUp});
}

void MarketModule::OnLevelChange(int curLevel, bool setNew) {
  for (const Ref<MarketInfo>& info : _allMarketInfoList) info->RefreshIndex(curLevel, setNew);
}

// The new level travels in the event's tag.
void MarketModule::OnLevelUp(int, int64_t tag, IShareableData*) {
  OnLevelChange(static_cast<int>(tag), /*setNew=*/true);
}

std::vector<Ref<MarketInfo>> MarketModule::GetMarketListByTag(int type) const {
  std::vector<Ref<MarketInfo>> entries = ValueOr(_tagMarketDic, type);
  // A building without a price or a currency is still listed while a copy is in storage, so that
  // the player can place it.
  std::erase_if(entries, [](const Ref<MarketInfo>& info) { return !info->FirstCanBuy() && info->StoredCnt() < 1; });
  // Stable, so entries of equal value keep the order of the sheet.
  std::ranges::stable_sort(entries, SortByLevel);
  return entries;
}

// Stored buildings first, then buyable ones by the level their tier opened at, locked ones, and the exhausted.
bool MarketModule::SortByLevel(const Ref<MarketInfo>& x, const Ref<MarketInfo>& y) {
  return x->SortValue() < y->SortValue();
}

int MarketModule::NewCnt() const {
  return CountNew(_allMarketInfoList);
}

// Counts only what the tab would list, so the tabs together can show fewer than the total above.
int MarketModule::NewCnt(int tag) const {
  return CountNew(GetMarketListByTag(tag));
}

}  // namespace Tessel
