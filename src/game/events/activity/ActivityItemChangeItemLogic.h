#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class ActivityInfo;

// One currency of the leftover exchange, with the first two kinds of item that become it.
class ActivityItemChangeItemLogic : public BaseUIItem {
 public:
  // True when it shows a second item.
  bool RefreshUI(const ActivityInfo& activity, int index);
  void ShowGetAnim();

 private:
  void OnInit() override;

  std::array<Handle<Image>, 2> _icons;
  Handle<Image> _moneyIcon;
  Handle<Text> _moneyCnt;
  int _moneyID = 0;
};

}  // namespace Tessel
