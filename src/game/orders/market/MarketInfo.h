#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapBuilding;

// One entry of the market's catalogue.
// TODO(orders)
class MarketInfo : public Object {
 public:
  Ref<MapBuilding> BuildingData() const { return nullptr; }

  int ID() const { return 0; }
  int BuildingID() const { return 0; }
  std::string Name() const { return {}; }
  std::string Icon() const { return {}; }
  int MaxCnt() const { return 0; }
  bool CanBuy() const { return false; }
  int Price() const { return 0; }
  int MoneyType() const { return 0; }
};

}  // namespace Tessel
