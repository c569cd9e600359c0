#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class LongPressButton;
class MissionCondition;
class SuperItem;

// A cell that shows how much of a material is needed and how much the player has. While it is held down it shows the
// item's tip.
class MaterialItemLogic : public BaseUIItem {
 public:
  // `onlyViewLack` shows just the missing amount, and hides a cell that lacks nothing. With `findItem` the magnifier
  // searches for the item by itself, and a find closes `uiPanelIds`.
  void RefreshUI(const Ref<SuperItem>& superItem, bool onlyViewLack, bool forceHideGlass, bool findItem,
                 const std::vector<UIPanel>& uiPanelIds, const Ref<MissionCondition>& mc);
  // Keeps the colour.
  void RefreshCountWithColor(const std::string& text);

  // With `onlyLock` the tip shows only for an item with a HintID, and the result says whether it did.
  bool TryHint(bool onlyLock, int showTime);
  void FindItem();
  // Looks in the scene of its condition, or else in the current one.
  bool FindInHintScene() const;

  Handle<Button> GlassBtn() const { return _glassBtn; }
  Handle<LongPressButton> ItemBtn() const { return _itemBtn; }
  Ref<SuperItem> CurrItem() const { return _currItem; }
  Ref<MissionCondition> CurrMC() const { return _mc; }
  int HintID() const;

 private:
  void OnInit() override;
  void OnDown();
  void OnUp();

  Handle<Image> _itemIconImg;
  Handle<Button> _glassBtn;
  Handle<LongPressButton> _itemBtn;
  Handle<Text> _itemNumLbl;
  Ref<SuperItem> _currItem;
  Ref<MissionCondition> _mc;
  std::vector<UIPanel> closePanels;
};

}  // namespace Tessel
