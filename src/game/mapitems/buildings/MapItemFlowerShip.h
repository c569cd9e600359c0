#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class MapItemDataFlowerShip;

// A ship that keeps the look which a story has given it.
class MapItemFlowerShip : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  // Notes the sprite's present look, for the ship's next save.
  void RefreshHuaChuan();
  void RefreshAnim() override;

 private:
  void OnInitData() override;

  Ref<MapItemDataFlowerShip> _shipData;
};

}  // namespace Tessel
