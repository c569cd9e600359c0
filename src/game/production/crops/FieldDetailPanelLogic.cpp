/*
 * Shows the time a growing field still needs and lets the player end the growth early with manure
 * or diamonds. RefreshUI takes the field from the binder, and later updates rewrite the time.
 * Either button checks that the field still grows and that the player holds enough, and then goes
 * through SpeedUp. Once no whole second is left, the tip gives up its field and removes itself.
 */
#include "game/production/crops/FieldDetailPanelLogic.h"

#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/production/ProductionUtils.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const ItemRegistration<FieldDetailPanelLogic> kRegistration(UIItem::FieldDetail);

// By value: the tip passes to the next growing field meanwhile.
void SpeedUp(const Ref<MapItemPlant>& field, int costID, int costNum) {
  SceneTipsManager::ClearAndRefreshAllTip();
  field->SpeedUp();
  MapItemHelper::PlantSpeedUp(field, costID, costNum);
}

}  // namespace

void FieldDetailPanelLogic::RefreshUI(ISceneTipBinder& binder) {
  _mp = As<MapItemPlant>(binder);
  ShowRecipe(*_mp);
  FitButtons();
  ShowLeftTime();
}

void FieldDetailPanelLogic::OnUpdate() {
  if (!_mp) return;
  if (_mp->LeftTime() >= 1) {
    ShowLeftTime();
    return;
  }

  // The member is emptied before the two calls, so a later update finds no field and returns at
  // once, while the local reference serves both calls.
  const Ref<MapItemPlant> field = std::exchange(_mp, nullptr);
  field->CheckCurState();
  SceneTipsManager::DelSceneTip(SceneTipType::FieldDetail, field);
}

void FieldDetailPanelLogic::OnManureSpeedClick() {
  // The broadcast at the end must name this field, even if the tip has moved on to another one by
  // then.
  const Ref<MapItemPlant> field = _mp;
  if (!field || !field->IsGrowing()) return;

  const Ref<RecipePlus> recipe = field->CurRecipe();
  if (!recipe || GameManager::GetItemCnt(recipe->SpeedUpID()) < recipe->SpeedUpCnt()) {
    ShowLackHint();
    return;
  }
  SpeedUp(field, recipe->SpeedUpID(), recipe->SpeedUpCnt());
  ProductionUtils::Broadcast(GameEvents::EVENT_SHOW_MANURE_ANIM, 0, field.Get());
}

void FieldDetailPanelLogic::OnDiamondSpeedClick() {
  if (!_mp || !_mp->IsGrowing()) return;

  const int cost = _mp->DiamondSpeedCnt();
  if (GameManager::GetItemCnt(kDiamondId) < cost) {
    GameManager::ShowBuyDiamond(/*isClick=*/false);
    return;
  }
  SpeedUp(_mp, kDiamondId, cost);
}

void FieldDetailPanelLogic::ShowLeftTime() const {
  _timeLbl->SetText(ComUtils::SecondsToString(_mp->LeftTime()));
}

}  // namespace Tessel
