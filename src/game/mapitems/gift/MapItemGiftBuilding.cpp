/*
 * Runs the cycle of a building that makes one gift after another. StartProduct starts the recipe,
 * OnStartRecipe sets Gift_Product, and FinishGift, reached from OnEndRecipe or after loading,
 * moves on to Gift_Wait_Claim. Gather then hands out the gift and either starts the next run or,
 * with the durability used up, saves the building as dead and adds its successor. SetState
 * refreshes the product tip on each accepted change, and CheckTipShow decides from the state
 * whether a gift tip may be up.
 */
#include "game/mapitems/gift/MapItemGiftBuilding.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/data/MapItemDataRecipe.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/mapitems/gift/GiftBuildingTips.h"
#include "game/production/recipes/MapItemRecipeBuilding.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/world/tips/SceneTipBase.h"
#include "game/world/tips/SceneTipType.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemGiftBuilding> kKind{MapBuildingType::GiftBuilding};

class MapItemEventGiftBuilding : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override {
    const auto building = ItemAs<MapItemGiftBuilding>();
    if (building->State() == MapItemState::Gift_Wait_Claim) return building->Gather();
    building->RefreshDetailUI();
  }
};

}  // namespace

Ref<IMapItemEvent> MapItemGiftBuilding::_initEvent() {
  return MakeRef<MapItemEventGiftBuilding>(*this);
}

bool MapItemGiftBuilding::IsForeverProduce() const {
  // A negative durability means gifts without end; 0 does not.
  return _mapBuildingData->getDurability() < 0;
}

MSpriteType MapItemGiftBuilding::NextType() const {
  // The list holds a sprite type and then an id: {3, 52} gives NextType 3 and NextID 52.
  return static_cast<MSpriteType>(ElementOr(_mapBuildingData->getDurabilityID(), 0));
}

int MapItemGiftBuilding::NextID() const {
  return ElementOr(_mapBuildingData->getDurabilityID(), 1);
}

Ref<SuperItem> MapItemGiftBuilding::Gift() const {
  return CurRecipe() ? CurRecipe()->GetProduct(0) : nullptr;
}

void MapItemGiftBuilding::OnInit() {
  MapItemRecipeBuilding::OnInit();
  if (State() == MapItemState::Idle) StartProduct(/*save=*/true);
}

void MapItemGiftBuilding::AfterImportData() {
  MapItemRecipeBuilding::AfterImportData();

  const int64_t now = GameManager::ServerTime();
  // A building loaded without a recipe gets a valid one and a full run from now. At 1000, with a
  // total time of 600, the stamp becomes 1600, so in Gift_Product it goes on waiting below.
  if (const Ref<RecipePlus> recipe = CurRecipe() ? nullptr : RecipeEx::GetValidRecipeByFuncItemID(ID())) {
    SetCurRecipe(recipe->ID());
    _data.As<MapItemDataRecipe>()->SetNextStamp(now + recipe->TotalTime());
  }

  if (State() == MapItemState::Gift_Product) {
    // However long the absence, just one gift is finished here, since the next run starts with
    // Gather.
    now < NextStamp() ? RefreshTask() : FinishGift();
  } else if (State() != MapItemState::Gift_Wait_Claim) {
    StartProduct(/*save=*/true);
  }
  // A loaded state that was already right has gone through no SetState here, so the tip still
  // needs its refresh.
  RefreshProductUI();
}

void MapItemGiftBuilding::StartProduct(bool save) {
  const Ref<RecipePlus> recipe = RecipeEx::GetValidRecipeByFuncItemID(ID());
  if (!recipe) return Debug::LogError("礼物建筑没有配方！ID==" + ToText(ID()));

  StartRecipe(recipe->ID());
  if (save) MapItemHelper::SaveGiftBuilding(this, /*gather=*/false, /*death=*/false);
}

void MapItemGiftBuilding::OnEndRecipe() {
  // The state has to leave Gift_Product first; only then does CheckTipShow refuse the detail tip
  // when it is refreshed.
  FinishGift();
  RefreshDetailUI();
}

void MapItemGiftBuilding::FinishGift() {
  // Durability drops when a gift is finished, not when it is gathered. From 1 it falls to 0 here,
  // and the next Gather takes the path for the last gift.
  if (!IsForeverProduce()) SubDurability(1);
  SetState(MapItemState::Gift_Wait_Claim);
}

void MapItemGiftBuilding::Gather() {
  if (State() != MapItemState::Gift_Wait_Claim) return;

  // With no building clicked, CheckTipShow keeps the detail tip of the next run down until another
  // click.
  GameManager::GetUIDataModule().CurClickBuildingInfo = nullptr;
  // The gift flies before StartProduct, which changes the state and so takes down the bubble that
  // gives the start position.
  FlyGift();
  if (IsForeverProduce() || Durability() > 0) {
    StartProduct(/*save=*/false);
    return MapItemHelper::SaveGiftBuilding(this, /*gather=*/true, /*death=*/false);
  }

  // The id is drawn before the save, so that NextUID already gives the one that ShowNextID adds
  // the successor with.
  _nextUID = MapCommon::NewCustomSerialId();
  MapItemHelper::SaveGiftBuilding(this, /*gather=*/true, /*death=*/true);
  ShowNextID();
  setValid(false);
}

void MapItemGiftBuilding::FlyGift() {
  const Ref<SuperItem> gift = Gift();
  if (!gift) return;

  const auto tip = SceneTipsManager::FindSceneTip(SceneTipType::GiftProduct, UniqueID());
  if (const auto bubble = tip ? tip->TipUI().As<GiftBuildingProductItemLogic>() : nullptr)
    ModuleTool::SetFlyStartPos(gift->ID(), bubble->FlyStartPos());
  GameManager::ShowUpFlyItem(gift->ID());
}

void MapItemGiftBuilding::ShowNextID() {
  if (NextID() > 0) AddSuccessor(NextType(), NextID(), _nextUID, /*propertyIndex=*/0);
}

void MapItemGiftBuilding::RefreshProductUI() {
  RefreshTip(SceneTipType::GiftProduct);
}

void MapItemGiftBuilding::RefreshDetailUI() {
  RefreshTip(SceneTipType::GiftDetail);
}

bool MapItemGiftBuilding::SetState(MapItemState state) {
  if (!MapItemRecipeBuilding::SetState(state)) return false;

  RefreshProductUI();
  return true;
}

bool MapItemGiftBuilding::CheckTipShow(SceneTipType tipType) {
  if (tipType == SceneTipType::GiftProduct) return State() == MapItemState::Gift_Wait_Claim;
  if (tipType != SceneTipType::GiftDetail) return MapItemRecipeBuilding::CheckTipShow(tipType);

  const Ref<MapItemFunc> clicked = GameManager::GetUIDataModule().CurClickBuildingInfo;
  return State() == MapItemState::Gift_Product && clicked && clicked->UniqueID() == UniqueID();
}

}  // namespace Tessel
