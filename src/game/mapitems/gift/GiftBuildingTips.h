// The two tips over a gift building.
#pragma once

#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class MapItemGiftBuilding;

class GiftBuildingTip : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override;
  Handle<RectTransform> TipPosTran() const override { return _backImg; }
  void OnShow() override {}
  void OnHide() override {}

 protected:
  Handle<MapItemGiftBuilding> _mg;
  Handle<RectTransform> _backImg;
  Handle<Image> _icon;
};

// The gift that waits. A tap gathers it.
class GiftBuildingProductItemLogic : public GiftBuildingTip {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;
  bool IsItem() const { return true; }
  Vec3 FlyStartPos() const;
  void OnGatherClick();

 private:
  void OnInit() override;
};

// The gift that is being made, the time that it still takes, and the gifts left.
class GiftBuildingDetailItemLogic : public GiftBuildingTip {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  static constexpr int REFRESH_GAP = 1000;

  void OnInit() override;
  void OnUpdate() override;
  void RefreshTime();

  Handle<Text> _nameLbl;
  Handle<Text> _cntLbl;
  Handle<Text> _timeLbl;
  Handle<Text> _leftLbl;
  Handle<Node> _leftCaption;
  int _refreshLeft = 0;
};

}  // namespace Tessel
