#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class AnimalHomeItemLogic;

// The feeders of the animal home that was tapped last, to be dragged onto the map.
class AnimalHomePanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void RefreshByTag();
  void AnimalHomeDragEnd();
  void OnCloseClick();

  Handle<Node> _itemGrid;
  std::vector<Handle<AnimalHomeItemLogic>> _animalHomeItemLogicList;
  bool _needRefresh = false;
  bool _hasMainUIState = false;
};

}  // namespace Tessel
