#pragma once

#include "game/ui/BaseUIItem.h"
#include "game/ui/UIItemList.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class UIAnimLogic;

// One box of the ship's order. Tapping it while it is open shows the tip that loads it.
class ShipBoxItemLogic : public BaseUIItem {
 public:
  void RefreshUI(int row, int col);

 private:
  void OnInit() override;
  void ShowLoaded(bool isLoaded);
  void MakeAni();
  void OnAnimStep(const std::string& name, UIAnimLogic& logic);
  void StopAnim();
  void OnBtnClick();

  Handle<Node> _boxImg;
  Handle<Node> _coverImg;
  Handle<Node> _okImg;
  Handle<Node> _itemBackImg;
  Handle<Image> _itemIconImg;
  Handle<Text> _cntTxt;
  int _row = 0;
  int _col = 0;
  Ref<UIAnimLogic> _anim;
};

// One line of boxes.
class ShipOrderItemLogic : public BaseUIItem {
 public:
  void RefreshUI(int index);

 private:
  void OnInit() override;

  Handle<Text> _cntText;
  Handle<Node> _backImg;
  Handle<Node> _backImgOk;
  UIItemList<ShipBoxItemLogic> _boxItems;
};

// One tier of the reward, grey until enough lines are full.
class ShipRwardItemLogic : public BaseUIItem {
 public:
  static void ShowTiers(UIItemList<ShipRwardItemLogic>& items);
  void RefreshUI(int index);

 private:
  struct Slot {
    Handle<Image> icon;
    Handle<Text> cnt;
  };

  void OnInit() override;

  Handle<Node> _duiGouImg;
  std::array<Slot, 2> _slots;
};

}  // namespace Tessel
