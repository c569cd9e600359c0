/*
 * Declares the item that shows one festival stage and hands a tap on it, with the stage's data, to
 * whoever set the callback.
 */
#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

struct FlowerFestivalRewardItemVO;

// The icon of one stage on the points track.
class FlowerFestivalRewardItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<FlowerFestivalRewardItemVO>& itemVO);

  Callback<void(const FlowerFestivalRewardItemVO& stage)> onTapped;

 private:
  void OnInit() override;
  void PlayCompleteAnim();
  void ShowCompleted(bool isCompleted);
  // Needs a stage in _itemVO by the time of a tap.
  void OnRewardBtnClick() { onTapped(*_itemVO); }

  Handle<Node> _completeObj;
  Handle<Node> _rewardObj;
  Handle<Image> _rewardImg;
  Handle<Text> _pointTxt;
  Handle<Node> _iconFx;
  Ref<FlowerFestivalRewardItemVO> _itemVO;
};

}  // namespace Tessel
