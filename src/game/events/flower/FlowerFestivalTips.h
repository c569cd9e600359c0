#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/UIItemList.h"

namespace Tessel {

class SuperItem;
struct FlowerFestivalRewardItemVO;

// One reward in the tip of a stage.
class FlowerFestivalTipsItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const SuperItem& reward);

 private:
  void OnInit() override;

  Handle<Image> _iconImg;
  Handle<Text> _countTxt;
};

// The two tips of the festival's panel: a stage's rewards, and the words on the final reward. Each goes by itself after
// a while, or at a tap anywhere.
class FlowerFestivalTips : public Object {
 public:
  explicit FlowerFestivalTips(const UIView& panel);

  void ShowRewardTips(const FlowerFestivalRewardItemVO& stage);
  void ShowFinalTips();
  void HideAll();

 private:
  struct Tip {
    Handle<Node> root;
    TweenHandle timer = {};
  };

  void UpdateTipsTitle(const std::string& title);
  void RemoveTipsContent();
  void Show(Tip& tip);
  void Hide(Tip& tip);

  Tip _rewardTips;
  Tip _rightTips;
  Handle<Node> _hideTipsObj;
  Handle<Text> _rewardTitle;
  Handle<Text> _rightTipsTxt;
  UIItemList<FlowerFestivalTipsItemLogic> _rewards;
};

}  // namespace Tessel
