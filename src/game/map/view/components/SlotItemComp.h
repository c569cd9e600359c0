#pragma once

#include "game/map/view/components/SubItemComp.h"

namespace Tessel {

struct CallBackParms;

// Sub-items in a grid of slots, each showing one of a few templates that are loaded beforehand.
class SlotItemComp : public SubItemComp {
 protected:
  // The templates are `pathPrefix` followed by 1, 2 and so on.
  void LoadTemplates(const std::string& pathPrefix, int count, Node& marker);
  bool HasTemplates() const override { return _loadCount >= Count(_templates); }
  // `place` is in map pixels. The slot stays empty when there is no template of that number.
  void FillSlot(int templateNumber, int row, Vec2 place);
  void SetRisingOrders(int first) const;

 private:
  void OnTemplateLoaded(const CallBackParms& loaded);

  std::vector<Ref<Object>> _templates;
  int _loadCount = 0;
};

}  // namespace Tessel
