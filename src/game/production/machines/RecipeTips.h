#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class MaterialItemLogic;
class RecipePlus;

// The side of the pressed icon on which a bubble sits.
enum class PaoPaoDir { Up, Down, Left, Right };

// The two bubbles of the production panel, opened by a press on a recipe: its materials, or why it is locked. This
// sits on the panel's "Offset", in whose space all positions are given.
class RecipeTips : public BaseUIItem {
 public:
  // Opens the fitting bubble for a few seconds.
  void Show(const RecipePlus& recipe, int index, float x);
  void Close();
  // The next press brings the close button back, even on the same recipe.
  void ForgetPress() { _latestIndex = -1; }
  // Keeps the material bubble beside the icon, and on the screen.
  void RefreshPaoPaoPos(Vec2 iconPos);

  void RefreshMatTipClose(int delta);
  // A pressed material holds the countdown.
  void SetCountingDown(bool counting) { _delayCloseMatTip = counting; }

  // The player has tapped the close button.
  Action CloseClickCallback;

 private:
  struct Margins {
    float left;
    float top;
    float right;
    float bottom;
  };

  void OnInit() override;
  void RefreshMaterialTip(const RecipePlus& recipe);
  void RefreshMaterialCells(const RecipePlus& recipe);
  void RefreshMaterialLockTip(const RecipePlus& recipe);
  Margins CalculateMargin(PaoPaoDir dir) const;
  PaoPaoDir GetPaoPaoDir(Vec2 iconPos) const;
  void HideBubbles() const;

  Handle<Button> _closeTipBtn;
  Handle<RectTransform> _materialTip;
  Handle<Text> _nameTxt;
  Handle<Text> _timeTxt;
  Handle<Text> _desTxt;
  Handle<Text> _numberTxt;
  Handle<Node> _desGroup;
  Handle<Node> _materialGroup;
  std::vector<Handle<MaterialItemLogic>> _materialItemLogics;

  Handle<RectTransform> _materialLockTip;
  Handle<Node> _materialInfoObj;
  Handle<Node> _feedInfoObj;
  Handle<Text> _nameTxtLock;
  Handle<Text> _descTxtLock;
  Handle<Text> _needAnimalDescTxtLock;

  PaoPaoDir _curTipDir = PaoPaoDir::Up;
  // As the template has them.
  Vec2 _halfPaopaoSize;
  float _halfItemSize = 0;
  bool _delayCloseMatTip = false;
  int _closeMatTipTimeLeft = 0;
  int _latestIndex = -1;
};

}  // namespace Tessel
