#pragma once

#include "game/ui/BaseUIPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class CommonHintItemLogic;
class SuperItem;

// Opens over a box of the ship and loads it: with its goods, with a coupon, or after buying what is missing.
class ShipBoxTipPanelLogic : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override;

  void RefreshUI();
  void RefreshCoupon();
  void PlaceAtBox();
  void RefreshGoods(const SuperItem& goods);

  void OnLoadClick();
  void OnQuickClick();
  void OnFindItem();
  void OnClaimClick();
  void ExchangeOrder(int useID, int useCnt);
  void OnCloseClick() { CloseSelf(/*anim=*/false); }

  Handle<RectTransform> _backImg;
  Handle<Image> _rewardIcon1;
  Handle<Image> _rewardIcon2;
  Handle<Text> _rewardCntTxt1;
  Handle<Text> _rewardCntTxt2;
  Handle<Image> _iconImg;
  Handle<Text> _needCntTxt;
  Handle<Node> _bigScope;
  Handle<Node> _quickBtn;
  Handle<Image> _quickIcon;
  Handle<Text> _curQuickCntTxt;
  Handle<Text> _needQuickCntTxt;
  std::array<Handle<Node>, 2> _downArrows;
  std::array<Handle<Node>, 2> _upArrows;
  Handle<CommonHintItemLogic> _hint;
};

}  // namespace Tessel
