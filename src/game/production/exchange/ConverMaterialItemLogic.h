#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class LongPressButton;
class MapItemExchangeMachine;
class RecipePlus;

// The button of one recipe in the convert panel. A tap uses the recipe once; holding repeats that ever faster.
class ConverMaterialItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<MapItemExchangeMachine>& mem, const Ref<RecipePlus>& rp, int index, int recipeCnt);
  // The look of a press and a release, without their effects.
  void Down();
  void Up();
  Node& NewHandObj() const;

 private:
  void OnInit() override;
  void ShowProduct(int recipeCnt) const;
  void OnDown();
  void OnUp();
  void TryHint() const;
  void AddPro();

  Handle<Image> _phyImg;
  Handle<Image> _itemIconImg;
  Handle<Text> _itemNumLbl;
  Handle<LongPressButton> _btn;
  Handle<Node> _btnMask;

  Ref<MapItemExchangeMachine> _mem;
  Ref<RecipePlus> _rp;
  int _index = 0;
};

}  // namespace Tessel
