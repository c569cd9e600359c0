#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

// The spinner that covers the game while it reconnects, or while too many transactions wait.
class NetReconnectPanelLogic : public BaseUIPanel {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  Handle<Node> _img;
};

}  // namespace Tessel
