#pragma once

#include "game/ui/BaseUIItem.h"

namespace engine {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Tessel {

// The tab of one view type. It is hidden while it has nothing to offer.
class MarketTopMenuItemLogic : public BaseUIItem {
 public:
  void RefreshUI(int index, ToggleGroup* group);
  void RefreshUI();
  void RefreshRed();
  // It cannot be switched with `force`, nor while the tutorial teaches dragging.
  void RefreshNewHand(bool force);

 private:
  void OnInit() override;
  void OnToggleClick(bool isOn);

  Handle<Toggle> _toggle;
  Handle<Node> _redImg;
  Handle<Text> _cntTxt;
  int _index = 0;
};

}  // namespace Tessel
