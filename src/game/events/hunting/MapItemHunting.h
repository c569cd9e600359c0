#pragma once

#include <vector>

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class SuperItem;

// A hunting site. It blocks what lies around it until the hunt is won, and then makes way for its prize.
class MapItemHunting : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  // The winning roll saves the exchange at once; the map follows when the wheel has stopped.
  void UpdateHuntingData(const std::vector<int>& newItemList, const Ref<SuperItem>& useItem);
  void UpdateHuntingState(const std::vector<int>& newItemList);

 private:
  Ref<IMapItemEvent> _initEvent() override;

  int _huntingUID = 0;  // The sprite id reserved for the prize.
};

}  // namespace Tessel
