/*
 * Declares the egg version of the slot grid, which supplies places, orders and the yellow outline
 * while its bases handle loading and cleanup.
 */
#pragma once

#include "game/map/view/components/SlotItemComp.h"

namespace Tessel {

// The eggs of a poultry yard.
class BuildingEggComp : public SlotItemComp {
 public:
  static constexpr int kSlotCount = 6;

  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void ChangeState(int c, const std::string& layerName) override;

 protected:
  void RebuildItems() override;
  void SetOrders(int buildingOrder) const override;
};

}  // namespace Tessel
