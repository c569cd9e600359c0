#pragma once

#include "game/orders/resourceshop/ResShopItemLogic.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIItemList.h"

namespace engine {
class ScrollRect;
}

namespace Tessel {

class ScrollPage;

// Sells strength, bombs or workers for diamonds, three offers to a page.
class ResShopPanelLogic : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  Handle<Node> AnimTran() const override { return _offset; }

  void refreshItem(uint8_t type);
  void OnDragEnd(int page);
  void OnLeftClick();
  void OnRightClick();
  // Nothing happens past the first page or the last.
  void TurnPage(int step);
  void BlurBgShowHandler();

  Handle<Node> _offset;
  Handle<Node> _bg;
  Handle<Text> _titleTxt;
  Handle<ScrollRect> _scrollRect;
  Handle<ScrollPage> _scrollpage;
  Handle<Node> _leftArrows;
  Handle<Node> _rightArrows;
  int pageIndex = 0;
  int pageMax = 0;
  UIItemList<ResShopItemLogic> _shopItems;
};

}  // namespace Tessel
