#pragma once

#include "game/orders/SecondTicker.h"
#include "game/orders/board/OrderBoardItems.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIItemList.h"

namespace Tessel {

class CommonHintItemLogic;
struct SmallStep;

// Lists the orders, and shows the selected one's customer and materials, or its wait after a deletion.
class OrderBoardPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnInAnim() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _bg; }

  void RefreshUI();
  void RefreshOrderPage();
  void RefreshNpc(const PlayerOrder& order);
  void RefreshBtn();
  void RefreshDeliverStatus();
  void RefreshResetTime();

  void OnCloseClick();
  void OnDeliveryOrder();
  void OnResetOrder();
  void OnResetSpeed();
  void PayForSpeedUp(const Ref<PlayerOrder>& order);
  void ResetFinish();

  Handle<OrderPageItemLogic> FirstSpecialOrder() const;
  // Until its lesson is over, a special order on the page is explained once the panel is in.
  void CheckNeedAssGuide();
  void PointAtSpecialOrder(const SmallStep& at) const;

  Handle<Node> _offset;
  Handle<Node> _bg;
  Handle<Node> _rightInfo;
  Handle<Image> _head;
  Handle<Node> _shalou;
  Handle<Text> _npcName;
  Handle<Node> _line;
  Handle<Node> _materialList;
  Handle<Node> _btnGroup;
  Handle<Node> _deleteBtn;
  Handle<RectTransform> _deliveryBtn;
  Handle<RectTransform> _deliverCover;
  Handle<RectTransform> _deliverMask;
  Handle<Node> _resetDetail;
  Handle<Text> _speedCostTxt;
  Handle<Text> _resetTime;
  UIItemList<OrderPageItemLogic> _pageItems;
  UIItemList<OrderMaterialItemLogic> _materialItems;
  Handle<CommonHintItemLogic> _hint;
  SecondTicker _ticker;
  bool _hasAssGuide = false;
  // It cannot be closed until it has opened, or these milliseconds have passed.
  int _openUIDelay = 0;
};

}  // namespace Tessel
