#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class MissionConditionBase;
class SuperItem;

// A cell that shows how much of a material is needed and how much the player has.
// TODO(hud)
class MaterialItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<SuperItem>& superItem, bool onlyViewLack, bool forceHideGlass, bool findItem,
                 const std::vector<UIPanel>& uiPanelIds, MissionConditionBase* mc) {}
};

}  // namespace Tessel
