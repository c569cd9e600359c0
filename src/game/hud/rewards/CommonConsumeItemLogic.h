#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

// An icon and a text that rise and vanish.
// TODO(hud)
class CommonConsumeItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const std::string& iconPic, const std::string& content) {}
  void ShowUpDisapper(Action callback) {}
};

}  // namespace Tessel
