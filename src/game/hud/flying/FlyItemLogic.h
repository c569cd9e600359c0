#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

// An icon that flies across the screen.
// TODO(hud)
class FlyItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const std::string& icon, bool setNative, int size, const std::string& showText) {}
  void ShowDownDisapper(Action callback) {}
};

}  // namespace Tessel
