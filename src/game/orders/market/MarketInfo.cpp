/*
 * Turns one row of the market sheet into answers for the cards: what the next copy costs, whether
 * it can be had now and where the entry sorts. RefreshIndex picks the tier from the level, and the
 * limit and next-tier getters read the row at that index, so it has to run again whenever the
 * level changes. Stored and placed copies are counted afresh at each call.
 */
#include "game/orders/market/MarketInfo.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/Market.h"

namespace Tessel {
namespace {

constexpr int kSortFirst = -9999;
constexpr int kSortLast = 99999;

// Met only where the market names a building that the content does not have.
constexpr int kNoBuildingText = 270116;

}  // namespace

void MarketInfo::Init(const Ref<Market>& marketData) {
  _marketData = marketData;
  _buildingData = StaticDataFactory::findMapBuilding(ID());
  _curIndex = 0;
  _isNew = false;
}

// Relies on unlock levels in rising order, as the count stops at the first one above the level.
// With levels 1, 5 and 9, level 6 reaches two of them and gives index 1; level 0 gives -1.
void MarketInfo::RefreshIndex(int curLevel, bool setNew) {
  int reached = 0;
  while (reached < _marketData->getUnlockLvCount() && _marketData->getUnlockLv(reached) <= curLevel) ++reached;

  const int oldIndex = std::exchange(_curIndex, reached - 1);
  // Rows above the last tab are not marked, since no card could ever show them as seen.
  if (setNew && _curIndex != oldIndex && ViewType() <= MarketViewType::kLast) SetIsNew(true);
}

int MarketInfo::ID() const {
  return _marketData->getId();
}

int MarketInfo::BuildingID() const {
  return _buildingData ? _buildingData->getId() : 0;
}

int MarketInfo::ViewType() const {
  return _marketData->getViewType();
}

std::string MarketInfo::Name() const {
  return Localization::Get(_buildingData ? _buildingData->getName() : kNoBuildingText);
}

std::string MarketInfo::Icon() const {
  return _buildingData ? IconEx::GetIconPathByIconId(_buildingData->getPic()) : "";
}

std::string MarketInfo::Desc() const {
  return _buildingData && _buildingData->getDesc() != 0 ? Localization::Get(_buildingData->getDesc()) : "";
}

int MarketInfo::MoneyType() const {
  return _marketData->getPriceType(0);
}

// The copies already placed pick the price: with two on the map, the third costs getPrice(2).
// Unlimited entries keep the first price.
int MarketInfo::Price() const {
  return _marketData->getPrice(IsUnlimited() ? 0 : PlacedCnt());
}

bool MarketInfo::FirstCanBuy() const {
  return _marketData->getPrice(0) >= 1 && MoneyType() >= 1;
}

bool MarketInfo::CanBuy() const {
  if (StoredCnt() > 0) return true;
  // A limit of -1 can't be compared with a count, so for unlimited entries the first unlock level
  // decides alone.
  if (IsUnlimited()) return GameManager::Level() >= _marketData->getUnlockLv(0);
  return !NeedsHome() && PlacedCnt() < MaxCnt();
}

int MarketInfo::StoredCnt() const {
  return _buildingData ? GameManager::GetItemCnt(BuildingID()) : 0;
}

int MarketInfo::PlacedCnt() const {
  return GameManager::GetBuildingCntBySourceID(ID());
}

bool MarketInfo::NeedsHome() const {
  if (!_buildingData || IsUnlimited()) return false;

  const auto type = static_cast<MapBuildingType>(_buildingData->getFuncType());
  const bool isAnimal =
      type == MapBuildingType::Birds || type == MapBuildingType::Livestock || type == MapBuildingType::BeeHouse;
  return isAnimal && GameManager::GetBuildingCntBySourceID(MapBuildingEx::GetBuildingIdByAnimal(ID())) < 1;
}

bool MarketInfo::IsUnlimited() const {
  return _marketData->getMaxNum(0) == -1;
}

int MarketInfo::MaxCnt() const {
  return _marketData->getMaxNum(_curIndex);
}

int MarketInfo::CurLevel() const {
  return _marketData->getUnlockLv(_curIndex);
}

int MarketInfo::NextUnlockLv() const {
  return _marketData->getUnlockLv(_curIndex + 1);
}

// With limits 2, 3 and 5, index 1 gives 5 - 3 = 2. At the last tier the next limit reads 0 and the
// result is negative, so callers test for above or below 1 rather than for 0.
int MarketInfo::NextUnlockCnt() const {
  return _marketData->getMaxNum(_curIndex + 1) - MaxCnt();
}

bool MarketInfo::HasLimit() const {
  return _marketData->getUnlockLvCount() > 0;
}

bool MarketInfo::IsSystemNew() const {
  return _marketData->getIsNew() == 1;
}

bool MarketInfo::IsNew() {
  if (_isNew && !CanBuy()) _isNew = false;
  return _isNew;
}

void MarketInfo::SetIsNew(bool isNew) {
  if (_isNew == isNew) return;

  _isNew = isNew;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MARKET_ITEM_NEW_CHANGE_MAIN_UI);
}

// Smaller comes first: a stored entry gives -9999, a buyable one of level 12 gives -9987, one that
// waits for level 20 gives 20, and an exhausted one 99999.
int MarketInfo::SortValue() const {
  if (StoredCnt() > 0) return kSortFirst;
  if (CanBuy()) return kSortFirst + CurLevel();
  return MaxCnt() < 1 || NextUnlockCnt() > 0 ? NextUnlockLv() : kSortLast;
}

}  // namespace Tessel
