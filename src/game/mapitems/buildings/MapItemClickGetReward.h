// The two kinds of building that pay the drop named by their row's durability column when they are clicked.
#pragma once

#include "game/inventory/gathering/DropResult.h"
#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class MapItemRewardBuilding : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  // Rolled on first use.
  const std::vector<DropItem>& BaseDropList();
  void ShowRewardPopup();

 private:
  std::optional<std::vector<DropItem>> _baseDropList;
};

// Pays once, and stays.
class MapItemClickGetReward : public MapItemRewardBuilding {
 public:
  using MapItemRewardBuilding::MapItemRewardBuilding;

  // Marks the reward as paid. False when it was.
  bool TryGetReward();

 private:
  Ref<IMapItemEvent> _initEvent() override;
};

// Pays, and gives way to the item that its row's durabilityID column names.
class MapItemClickGetRewardAndChange : public MapItemRewardBuilding {
 public:
  using MapItemRewardBuilding::MapItemRewardBuilding;

  // Empty when the row names nothing.
  Ref<MapItemBase> AddReplacement() const;

 private:
  Ref<IMapItemEvent> _initEvent() override;
};

}  // namespace Tessel
