/*
 * Binds the child nodes of a speed-up tip and fills in its product, prices and icons. OnInit has
 * to run before the rest, as the other methods write to the bound nodes. A derived tip supplies
 * the two click handlers and calls ShowRecipe for the building, then FitButtons once the button
 * labels have their final text. The time label is only bound here; its text is left to the derived
 * tip.
 */
#include "game/production/tips/SpeedUpTipItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/production/ProductionUtils.h"
#include "game/production/recipes/MapItemRecipeBuilding.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/ui/tips/CommonHintItemLogic.h"

namespace Tessel {
namespace {

constexpr int kLackOfSpeedItemText = 2032;
const Vec3 kHintPos{-93, 134, 0};

}  // namespace

void SpeedUpTipItem::OnInit() {
  // Comes first to bind `_backImg`, which ShowLackHint and the base's position accessors rely on.
  ProductionTipItem::OnInit();
  Bind(_iconImg, "IconImg");
  Bind(_nameLbl, "NameLbl");
  Bind(_cntLbl, "CntLbl");
  Bind(_timeLbl, "TimeLbl");
  Bind(_manureSpeedLbl, "ManureSpeedLbl");
  Bind(_manureSpeedImg, "ManureSpeedImg");
  Bind(_diamondSpeedLbl, "DiamondSpeedLbl");
  Bind(_diamondSpeedImg, "DiamondSpeedImg");
  _manureSpeedBtn = BindButton("ManureSpeedBtn", {this, &SpeedUpTipItem::OnManureSpeedClick});
  _diamondSpeedBtn = BindButton("DiamondSpeedBtn", {this, &SpeedUpTipItem::OnDiamondSpeedClick});
}

void SpeedUpTipItem::ShowRecipe(const MapItemRecipeBuilding& building) {
  // Does not depend on the recipe, so it is set even when the building has none. In that case the
  // return below leaves the other labels and icons as they were.
  GameManager::SetMoneyIcon(kDiamondId, _diamondSpeedImg.Get(), /*nativeSize=*/false);
  const Ref<RecipePlus> recipe = building.CurRecipe();
  if (!recipe) return;

  // Only the first product is shown. A count of 3 reads "+3".
  const Ref<SuperItem> product = recipe->GetProduct(0);
  GameManager::SetUISprite(recipe->SpeedUpIcon(), _manureSpeedImg.Get());
  GameManager::SetUISprite(product->Icon(), _iconImg.Get());
  _cntLbl->SetText(Format("+{0}", product->Cnt()));
  _nameLbl->SetText(product->Name());
  _manureSpeedLbl->SetText(ToText(recipe->SpeedUpCnt()));
  _diamondSpeedLbl->SetText(ToText(building.DiamondSpeedCnt()));
}

void SpeedUpTipItem::FitButtons() const {
  // The widths come before the rebuilds: the other way round, the buttons would be laid out around
  // the old label widths.
  for (const Handle<Text>& label : {_manureSpeedLbl, _diamondSpeedLbl}) {
    label->GetRectTransform().SetWidth(label->PreferredWidth());
  }
  Layout::RebuildNow(_manureSpeedBtn->GetNode());
  Layout::RebuildNow(_diamondSpeedBtn->GetNode());
}

void SpeedUpTipItem::ShowLackHint() {
  // The returned handle is kept and passed in again by the next call; the first call passes an
  // empty one.
  _hintLogic =
      GameManager::ShowCommonHint(_hintLogic, _backImg.Get(), kHintPos, Localization::Get(kLackOfSpeedItemText));
}

}  // namespace Tessel
