#pragma once

#include "game/orders/market/MarketItemLogic.h"
#include "game/orders/market/MarketTopMenuItemLogic.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIItemList.h"

namespace Tessel {

// The market: a row of cards under tabs. A building is bought by dragging it up onto the map, where the placing panel
// takes the payment.
class MarketPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

  // Slides in from the left, and out again to close.
  void ShowMyInAnim();
  void ShowMyCloseAnim();
  // For each frame in which a tap or a hold beside the panel should close it.
  void CheckPress();

 private:
  struct OutsidePress {
    int64_t startStamp;
    Vec2 startPos;
    bool isDraging = false;
  };

  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void InitMenu();
  void RegisterTutorialTargets();
  void ResetState();
  // The cards are rebuilt in the next frame.
  void RefreshUI();
  void RefreshMenu();
  void RefreshNewHand(bool force);
  // The cards are made again at most once a frame, however often they were asked for.
  void CheckRefreshUI();
  void RefreshByTag();
  void RefreshMenuRed();
  float ScrollToCentre(int card, int cardCnt) const;

  void MarketRefreshUI();
  void MarketDragEnd();
  void CloseTipsUI();
  void OnScroll(Vec2 position);
  void OnCloseClick();

  Handle<Node> _backBtn;
  Handle<ScrollRect> _scrollrect;
  UIItemList<MarketItemLogic> _cards;
  UIItemList<MarketTopMenuItemLogic> _tabs;
  bool _needRefresh = false;
  // No cards have been built since it was shown.
  bool _first = false;
  bool _isPressing = false;
  std::optional<OutsidePress> _outsidePress;
};

}  // namespace Tessel
