#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class RecipePlus;

// The bubble over a pressed seed: its price and growing time, or the level that unlocks it.
class CropDetailPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t /*time*/, int /*delta*/) override { FollowSeed(); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void FollowSeed() const;
  void ShowLocked(const RecipePlus& recipe) const;
  void ShowUnlocked(const RecipePlus& recipe) const;
  void ShowClock(const std::string& sprite, Vec2 size, Vec2 pos) const;

  Handle<RectTransform> _backImg;
  Handle<Text> _nameLbl;
  Handle<RectTransform> _lineImg1;
  Handle<Image> _clockImg;
  Handle<Text> _timeLbl;
  Handle<Image> _moneyIcon;
  Handle<Text> _priceLbl;
  Handle<Text> _cntLbl;
  // Shown for an unlocked crop only.
  std::vector<Handle<Node>> _offerParts;
};

}  // namespace Tessel
