#pragma once

#include "game/orders/SecondTicker.h"
#include "game/orders/ship/ShipOrderItems.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {

// The ship's boxes and rewards while it is docked; its next order and the wait while it is away.
class ShipOrderPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;
  // Leaves the panel for a place where the goods of that column can be had.
  void FindItem(int index);

 private:
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _bg; }

  void BindNextItem(int index);
  void RefreshUI();
  void RefreshOrderItem();
  void RefreshRight();
  void RefreshWaitPart();
  void RefreshTime();
  void ExchangeStateChange();
  // Once every line is filled, the player is offered the delivery.
  void ShowFullHint();
  void StateChange();
  void OnDeliveryClick();
  void OnCloseClick();

  Handle<Node> _offset;
  Handle<Node> _bg;
  Handle<Node> _normalPart;
  Handle<Text> _normalTimeLeftTxt;
  Handle<Node> _waitPart;
  Handle<Text> _waitTimeLeftTxt;
  std::array<Handle<Image>, 3> _nextItems;
  Handle<Text> _speedCostTxt;
  Handle<Image> _speedIcon;
  UIItemList<ShipOrderItemLogic> _shipOrderItems;
  UIItemList<ShipRwardItemLogic> _shipRewardItems;
  SecondTicker _ticker;
};

// Shows what the ship has earned so far, and asks whether it should leave.
class ShipOrderHintPanelLogic : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _bg; }

  void OnDeliveryClick();

  Handle<Node> _offset;
  Handle<Node> _bg;
  Handle<Text> _titleText;
  Handle<Text> _leftText1;
  Handle<Text> _leftText2;
  Handle<Button> _keepLoadingBtn;
  Handle<Button> _devlerGreenBtn;
  Handle<Button> _devlerRedBtn;
  UIItemList<ShipRwardItemLogic> _shipRewardItems;
};

}  // namespace Tessel
