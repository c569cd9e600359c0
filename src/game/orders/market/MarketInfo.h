#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapBuilding;
class Market;

// The market's first tabs.
struct MarketViewType {
  static constexpr int Product = 1;
  static constexpr int Animal = 2;
  static constexpr int House = 3;
  static constexpr int Dec = 4;
  static constexpr int Fence = 5;
  // Rows of a higher type have no tab.
  static constexpr int kLast = 7;
};

// One entry of the market's catalogue. How many copies the player may own rises in tiers by level, and the price with
// the copies on the loaded map. A row's arrays read 0 outside their ends, which the rules rely on.
class MarketInfo : public Object {
 public:
  void Init(const Ref<Market>& marketData);
  // With `setNew`, a change of tier marks the entry as new.
  void RefreshIndex(int curLevel, bool setNew);

  int ID() const;
  Ref<Market> MarketData() const { return _marketData; }
  Ref<MapBuilding> BuildingData() const { return _buildingData; }
  int BuildingID() const;
  int ViewType() const;
  std::string Name() const;
  std::string Icon() const;
  std::string Desc() const;

  int MoneyType() const;
  int Price() const;
  // It is for sale at all.
  bool FirstCanBuy() const;
  // Also true while a copy is in storage.
  bool CanBuy() const;
  int StoredCnt() const;
  // It is an animal whose home is not on this map.
  bool NeedsHome() const;

  // The tier's limit (-1 for none) and its level, then the next tier's level and what it adds.
  int MaxCnt() const;
  int CurLevel() const;
  int NextUnlockLv() const;
  int NextUnlockCnt() const;
  bool HasLimit() const;

  bool IsSystemNew() const;
  // Asking while it cannot be bought clears the mark.
  bool IsNew();
  void SetIsNew(bool isNew);

  // Stored entries come first, then those that can be bought, the locked ones and the exhausted ones.
  int SortValue() const;

 private:
  bool IsUnlimited() const;
  int PlacedCnt() const;

  Ref<Market> _marketData;
  Ref<MapBuilding> _buildingData;
  // The tier; -1 below the first.
  int _curIndex = 0;
  bool _isNew = false;
};

}  // namespace Tessel
