#pragma once

#include "game/hud/main/HudSection.h"

namespace Tessel {

class BombDragIconLogic;

// The bomb button. Tapping its icon, or pulling it out of the button, starts placing a bomb on the map.
class HudBomb : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  void RefreshBoom();

 private:
  void OnInit() override;
  void OnBombStateChange(int tag);
  void UpdateItem(int bagType);
  void OnUseDynamiteClick();
  void OnAddBoomClick();
  void OnBombDragEnd();
  void AddBombToScene(int row, int col);

  Handle<Image> _boomImg;
  Handle<Image> _boomIcon;
  Handle<Node> _numMask;
  Handle<Text> _numTxt;
  Handle<Node> _numAdd;
  Handle<BombDragIconLogic> _bombLogic;
  bool _isBombing = false;
};

}  // namespace Tessel
