#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

// One cell of the bag. A tap is reported with EVENT_CLICK_ITEM.
class BagItemLogic : public BaseUIItem {
 public:
  static constexpr int kColumns = 5;

  void RefreshUI(int id, int num, int idx);

 private:
  void OnInit() override;
  void OnClick();

  Handle<Image> _itemIconImg;
  Handle<Text> _itemNumLbl;
  int _itemID = 0;
  int _index = 0;
};

}  // namespace Tessel
