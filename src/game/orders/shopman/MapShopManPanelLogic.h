#pragma once

#include "engine/tween/Tween.h"
#include "game/orders/SecondTicker.h"
#include "game/orders/shopman/MapShopManItems.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIItemList.h"

namespace Tessel {

enum class OrderStatus;

// The shop keeper's exchanges, the special one with its time, and the award. Closing it after the award sends the
// keeper away.
class MapShopManPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;
  // Shows a customer in place of the keeper, or an hourglass while the order waits.
  void RefreshNpc(OrderStatus status, int npcId);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnOutAnim() override;
  void InitListener();
  Handle<Node> AnimTran() const override { return _offset; }

  void SortItemList();
  void RefreshUI();
  void RefreshAward();
  void RefreshLeftTime();
  void CheckComplete();
  void PlayAnim();
  void StopAnim();

  // Until the award can be taken, holding its button shows what it holds.
  void OnAwardDown();
  void OnAwardUp();
  void OnDrawClick();
  void OnCloseClick();

  Handle<Node> _offset;
  Handle<Node> _listBanner;
  Handle<Node> _completeTxt;
  Handle<Image> _head;
  Handle<Node> _awardObj;
  ShopManProducts _awards;
  Handle<Node> _awardBtn;
  Handle<Node> _lightFx;
  Handle<Text> _timeTxt;
  Handle<MapShopManItemLogic> _specialItem;
  UIItemList<MapShopManItemLogic> _pageItems;
  Ref<MapItemShopMan> _mem;
  SecondTicker _ticker;
  TweenHandle btnSequence;
};

}  // namespace Tessel
