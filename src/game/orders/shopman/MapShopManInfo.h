#pragma once

#include "game/mapitems/data/MapItemDataShopMan.h"
#include "game/production/recipes/RecipePlus.h"

namespace Tessel {

enum class ShopManItemStatus {
  None,  // Not offered yet.
  Selling,
  SellOut,
  SellTimeUp,
};

// One offer of the shop keeper: a recipe, and its entry in the keeper's save record.
class MapShopManInfo : public Object {
 public:
  MapShopManInfo(int index, Ref<RecipePlus> recipe, Ref<MapItemDataShopMan> record)
      : _index(index), _recipePlus(std::move(recipe)), _shopManData(std::move(record)) {}

  Ref<RecipePlus> RecipePlusInfo() const { return _recipePlus; }

  ShopManItemStatus Status() const { return static_cast<ShopManItemStatus>(_shopManData->GetStatus(_index)); }
  void SetStatus(ShopManItemStatus status) { _shopManData->SetStatus(_index, static_cast<int>(status)); }
  bool IsOver() const { return Status() == ShopManItemStatus::SellOut || Status() == ShopManItemStatus::SellTimeUp; }

  // Server time; 0 for an offer that does not run out.
  int64_t EndStamp() const { return _shopManData->GetEndStamp(_index); }
  void SetEndStamp(int64_t stamp) { _shopManData->SetEndStamp(_index, stamp); }

 private:
  int _index;
  Ref<RecipePlus> _recipePlus;
  Ref<MapItemDataShopMan> _shopManData;
};

}  // namespace Tessel
