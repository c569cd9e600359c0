#pragma once

#include "game/map/view/components/SlotItemComp.h"

namespace Tessel {

// The notes pinned on the order board. They are never outlined.
class BuildingOrderComp : public SlotItemComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void ChangeState(int c, const std::string& layerName) override;

 protected:
  bool FollowsShownModel() const override { return false; }
  void RebuildItems() override;
  void SetOrders(int buildingOrder) const override { SetRisingOrders(buildingOrder); }
};

}  // namespace Tessel
