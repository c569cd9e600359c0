#pragma once

#include "engine/scene/Node.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class MapItemBuilding;
class PlayerOrder;
class SuperItem;

// One order in the board's list, as a note with its rewards.
class OrderPageItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<PlayerOrder>& order);
  bool IsSpOrder() const;
  Vec3 NewHandPos() const;

 private:
  struct Reward {
    Handle<Image> icon;
    Handle<Text> num;
  };

  void OnInit() override;
  void ShowReward(int line, int moneyId, int amount);
  void OnClickItem();

  Handle<Image> _orderItemBg;
  std::array<Reward, 3> _rewards;
  Handle<Node> _boxImg;
  Handle<Node> _tickImg;
  Handle<Node> _resetImg;
  Ref<PlayerOrder> po;
};

// One material of the selected order. Holding it explains it, and its magnifier leads to where it can be had.
class OrderMaterialItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<SuperItem>& info);
  // Says for a while why the material cannot be had yet; false when nothing locks it.
  bool TryLockHint() const;
  Handle<Node> NewHandObj() const { return _bigScope; }

 private:
  void OnInit() override;
  void OnDown();
  void OnFindItem();

  Handle<Image> _materialItemImg;
  Handle<Node> _bigScope;
  Handle<Text> _needNumTxt;
  Ref<SuperItem> _info;
};

// The tick over the board or the dock while something can be delivered there.
class BuildingOrderItemLogic : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return Root(); }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;
  void OnBtnClick();

  Handle<Node> _backImg;
  Handle<Node> _duiGouImg;
  Handle<MapItemBuilding> _mirb;
};

}  // namespace Tessel
