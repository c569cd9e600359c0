#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class HuntingDragIconLogic;
class HuntingInfoItem;
class SoundInfo;

// Where a hunt is played: each cost dropped on the wheel turns it once, and what it hits advances the bar.
class HuntingPanelLogic : public BaseUIPanel {
 private:
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override { return _panelRoot; }
  void OnClose();

  void InitItems();
  // What a turn of the wheel costs, and how much of it the player holds.
  int NeedCount() const;
  int CurrentCount() const;
  void UpdateExpendTxt();
  // Writes the progress text, and gives the size that the bar should have.
  Vec2 UpdateProgress();

  void DragHandler();
  void ItemNotEnough();
  void MoneyNotEnough();
  void BuyMissingCost(int price);
  void RollHandler();
  void ShowHit(int value);
  void UpdateCompleteState();
  // While the wheel turns, the panel can be neither closed nor dropped on.
  void RollPlaying();
  void RollStop();

  Handle<Node> _panelRoot;
  Handle<Text> _titleTxt;
  Handle<Image> _productIcon;
  Handle<RectTransform> _barMask;
  Handle<RectTransform> _barImg;
  Handle<Text> _progressTxt;
  Handle<Image> _buildingIcon;
  Handle<Node> _rollItems;
  Handle<Image> _highLight;
  Handle<Text> _highLighTxt;
  Handle<Image> _expendIcon;
  Handle<Image> _dragIcon;
  Handle<Text> _expendTxt;
  Handle<HuntingDragIconLogic> _dragLogic;
  Ref<HuntingInfoItem> _hunt;
  Ref<SoundInfo> _rollSoundInfo;
  int64_t _rollSoundStart = 0;
  bool _isRolling = false;
};

}  // namespace Tessel
