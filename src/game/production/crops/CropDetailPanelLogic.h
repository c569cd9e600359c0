#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class RecipePlus;
class RectVariants;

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
  // The background, the upper line and the clock take their sizes and places from the template.
  void ShowLayout(std::string_view layout, const std::string& clockSprite) const;

  Handle<RectTransform> _backImg;
  Handle<Node> _overSeed;
  Handle<Text> _nameLbl;
  Handle<Image> _clockImg;
  Handle<Text> _timeLbl;
  Handle<Image> _moneyIcon;
  Handle<Text> _priceLbl;
  Handle<Text> _cntLbl;
  // Shown for an unlocked crop only.
  std::vector<Handle<Node>> _offerParts;
  std::vector<Handle<RectVariants>> _layoutParts;
};

}  // namespace Tessel
