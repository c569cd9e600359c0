#pragma once

#include "game/map/view/components/SubItemComp.h"

namespace Tessel {

struct CallBackParms;

// The crops of a field, with one model for each stage of growth.
class BuildingCropsComp : public SubItemComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void ChangeState(int c, const std::string& layerName) override { _items.ChangeState(c, layerName); }

 protected:
  void RebuildItems() override;
  void SetOrders(int buildingOrder) const override;

 private:
  void OnLoadSubItem(const CallBackParms& loaded);
};

}  // namespace Tessel
