#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

struct AwardItemInfo;

// The card of one award of a season pass.
class PassportItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<AwardItemInfo>& award, bool haveExtra);

  // Its button was tapped before the pass was bought.
  Action onNeedsPurchase;

 private:
  void OnInit() override;
  void RefreshDrawButton();
  void OnClickItem();

  Handle<Image> _iconImg;
  Handle<Text> _itemDesc;
  Handle<Node> _item2;
  Handle<Text> _item1Cnt;
  Handle<Text> _item2Cnt;
  Handle<Button> _drawBtn;
  Handle<Image> _drawImg;
  Handle<Text> _drawTxt;
  Ref<AwardItemInfo> _info;
};

}  // namespace Tessel
