#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class MapItemProduceMachine;
class MyButton;
class UIAnimLogic;

// One slot in the production panel: its recipe, the preview of a dragged one, or the price of unlocking it.
class BoxItemLogic : public BaseUIItem {
 public:
  // With `preItem` the icon that it shows now slides over to that box.
  void RefreshUI(const Ref<MapItemProduceMachine>& mpm, int index, const Handle<BoxItemLogic>& preItem);
  // Waits for the end of an animation that is playing.
  void RefreshUI(int index);
  void HideSelf();
  // The icon of what the box makes, and its object.
  Image& IconImg() const { return *_iconImg; }
  Node& IconImgObj() const;

  // The first box of a producing machine wobbles, once for each start.
  void ShowWorkingAnim();
  void StopWorkingAnim();
  // The materials of its recipe drop in.
  void ShowFullMaterialAnim();
  void ShowQTanInAnim2();
  void StopAnim();

 private:
  void OnInit() override;
  bool IsWorkingSlot() const;
  void ShowRecipe();
  void SlideIconTo(const BoxItemLogic& preItem);
  Ref<UIAnimLogic> BeginAnim();
  void OnAnimStep(const std::string& name, UIAnimLogic& anim);
  void DropMaterial(int index, const Node& spot) const;
  void OnBtnClick();

  Handle<Node> _offset;
  // Where the materials start their drop into the box: the first, the second and the third of three.
  Handle<Node> _dropLeft;
  Handle<Node> _dropRight;
  Handle<Node> _dropMiddle;
  Handle<Image> _boxImg;
  Handle<Image> _iconImg;
  Handle<MyButton> _btn;
  Handle<Text> _needPriceTxt;
  Ref<MapItemProduceMachine> _mpm;
  int _index = -1;
  bool _isAnim = false;
  bool _isWorking = false;
  Ref<UIAnimLogic> _boxWorkingAnim;
  std::vector<Ref<UIAnimLogic>> _animList;
};

}  // namespace Tessel
