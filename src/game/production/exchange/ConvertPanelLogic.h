#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class ConverMaterialItemLogic;
class MachineItemLogic;
class MapItemExchangeMachine;
struct SlotChange;

// The panel of the exchange machine that was tapped last: its slots, and a button for each material that it takes.
class ConvertPanelLogic : public BaseUIPanel {
 private:
  void OnInit() override;
  void OnShow() override;
  void Listen();
  // The tutorial presses and lets go of the guided material's button, and shows its flight.
  void ShowNewHandFly();
  void DownFirst();
  void UpFirst();
  void OnInAnim() override;
  void OnHide() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _mask; }
  void OnCloseClick();

  void RefreshSlot();
  void RefreshMaterial();
  void RefreshPhy();
  void UpdateBuildingAnim() const;
  void SlotStateChange(int dataId, int64_t slotIndex, IShareableData* data);
  void ItemUpdate();

  void ShowExchangeAnim();
  // From a material's button into the machine.
  void ShowFlyAnim(const std::string& icon, int materialIndex, const Action& onArrival);
  Handle<Image> GetFlyImg();
  void ShowSlotEffects(const SlotChange& first, const SlotChange& next, const std::vector<int>& filledBetween);

  void CheckNewHand();
  ConverMaterialItemLogic& GuidedButton() const { return *_materialItemLogics.at(_guideIndex); }

  Handle<Node> _mask;
  Handle<Node> _offset;
  Handle<Node> _buildingRoot;
  Handle<Node> _buildingTex;
  Handle<Node> _items;
  Handle<Text> _titleTxt;
  Handle<Text> _youHaveTxt;
  Handle<Node> _currencyPhyObj;
  Handle<Text> _currentPhyTxt;
  Handle<Node> _materialBar;
  Handle<Node> _flyImg;

  std::vector<Handle<MachineItemLogic>> _machineItemLogics;
  std::vector<Handle<ConverMaterialItemLogic>> _materialItemLogics;
  std::vector<Handle<Image>> _idleFlyImgs;

  Ref<MapItemExchangeMachine> _mem;
  // The slots that the use under way has filled.
  std::vector<int> _filledSlots;
  int _guideIndex = 0;
};

}  // namespace Tessel
