// The input handlers of the buildings that trade.
#pragma once

#include "game/mapitems/events/MapItemEventBuilding.h"

namespace Tessel {

// Opens the order board.
class MapItemEventOrderBoard : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

// Leaves the click to the ship's order cycle.
class MapItemEventShip : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

// Opens the shop of a keeper who is tagged as a trader, or not at all.
class MapItemEventShopMan : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

}  // namespace Tessel
