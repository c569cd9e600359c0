#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class MapItemExchangeMachine;
class SlotInfo;

// One slot in the convert panel: how full it is and what it grants, or its cool-down with the button that ends it.
class MachineItemLogic : public BaseUIItem {
 public:
  // `youhave` is the panel's count of the product, which shows only beside an idle slot.
  void RefreshUI(const Ref<MapItemExchangeMachine>& mem, const Ref<SlotInfo>& slotInfo, const Handle<Node>& youhave);
  void RefreshItemCnt() const;
  void ShowAfterCoolDownAnim() { Refresh(); }

  // Points have reached the slot. If they fill it, the product is collected and `then` runs.
  void ShowEffect(int newValue, Node& picture, const Action& then);
  bool IsShowEffect() const { return _isShowEffect; }

 private:
  void OnInit() override;
  void OnUpdate() override;
  void Refresh();
  float ShareOf(int progress) const;
  void OnSpeedClick();
  void UpdateFillAmount(float share) const;
  void ShowGetIitemAnim();
  void AfterGetIitemAnim();
  void AfterFreeOutAnim();

  Handle<Node> _topWorking;
  Handle<Button> _speedBtn;
  Handle<Image> _sanClockImg;
  Handle<Text> _propOwnNum;
  Handle<Text> _timerTxt;
  Handle<Node> _desGroup;
  Handle<Node> _topFree;
  Handle<Image> _phyImg;
  Handle<Image> _numIcon;
  Handle<Text> _numTxt;
  Handle<Node> _machineImg;
  Handle<Image> _machineCover;
  Handle<Node> _youhaveObj;

  Ref<MapItemExchangeMachine> _mem;
  Ref<SlotInfo> _slotInfo;
  bool _isShowEffect = false;
};

}  // namespace Tessel
