#pragma once

#include "game/production/tips/ProductionTipItem.h"

namespace Tessel {

class CommonHintItemLogic;
class MapItemRecipeBuilding;

// What the tips of a growing field and of an eating animal share: the product, the time left, and a button each for
// finishing with the recipe's speed item or with diamonds.
class SpeedUpTipItem : public ProductionTipItem {
 protected:
  void OnInit() override;
  virtual void OnManureSpeedClick() = 0;
  virtual void OnDiamondSpeedClick() = 0;

  void ShowRecipe(const MapItemRecipeBuilding& building);
  // Call it after the last change to a button's label.
  void FitButtons() const;
  void ShowLackHint();

  Handle<Text> _timeLbl;
  Handle<Button> _diamondSpeedBtn;
  Handle<Text> _diamondSpeedLbl;

 private:
  Handle<Image> _iconImg;
  Handle<Text> _nameLbl;
  Handle<Text> _cntLbl;
  Handle<Button> _manureSpeedBtn;
  Handle<Text> _manureSpeedLbl;
  Handle<Image> _manureSpeedImg;
  Handle<Image> _diamondSpeedImg;
  Handle<CommonHintItemLogic> _hintLogic;
};

}  // namespace Tessel
