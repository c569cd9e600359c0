/*
 * Keeps farm animals producing and makes up for the time in which their map was not loaded.
 * AfterImportData first replaces a recipe that can no longer be found; then CatchUp settles the
 * state and CatchUpProducts works through the runs that have ended since NextStamp, until the
 * store is full, the animal is spent or the feeder is empty. A change in progress is reported to
 * the scene. Afterwards clicks, gathering and state changes refresh the tips, which depend on the
 * state and the product count.
 */
#include "game/mapitems/livestock/MapItemCattle.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/production/animals/AnimalTips.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipBase.h"
#include "game/world/tips/SceneTipType.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemCattle> kKind{MapBuildingType::Birds, MapBuildingType::Livestock};

const BuildingKind<MapItemBeeHouse> kBeeHouse{MapBuildingType::BeeHouse};

constexpr int kDefaultProductMax = 3;

class MapItemEventCattle : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override {
    const auto animal = ItemAs<MapItemCattle>();
    if (animal->ProductCnt() > 0) {
      GatherThroughTip(*animal);
    } else if (!ShowStateTip(*animal)) {
      return;
    }
    animal->RefreshProductUI();
  }

  static void GatherThroughTip(MapItemCattle& animal) {
    const auto tip = SceneTipsManager::FindSceneTip(SceneTipType::AnimalProduct, animal.UniqueID());
    // The bubble does the gathering, so without one the click takes nothing.
    if (const auto bubble = tip ? tip->TipUI().As<AnimalProductItemLogic>() : nullptr) bubble->OnGatherClick();
  }

  // False in a state that has nothing to show.
  static bool ShowStateTip(MapItemCattle& animal) {
    const MapItemState state = animal.State();
    if (state == MapItemState::Animal_SearchFood) animal.RefreshFindFeederUI();
    if (state == MapItemState::Animal_Product) animal.RefreshDetailUI();
    if (state == MapItemState::Animal_FoodLack) animal.RefreshFoodLackUI();
    // This range rests on the order of MapItemState: moving a state into or out of it changes
    // which clicks refresh the product tip. Animal_WaitGather lies inside, though no state tip is
    // refreshed for it.
    return state >= MapItemState::Animal_SearchFood && state <= MapItemState::Animal_WaitGather;
  }
};

}  // namespace

Ref<IMapItemEvent> MapItemCattle::_initEvent() {
  return MakeRef<MapItemEventCattle>(*this);
}

void MapItemCattle::OnInitData() {
  MapItemAnimal::OnInitData();
  AnimalData()->SetProductMax(Options::GetIntOption(OptionId::OP_LIVE_STOCK_MAX_PRODUCT, kDefaultProductMax));
}

void MapItemCattle::OnSceneInit() {
  AnimalData()->AddProduct(ProductMax());
}

void MapItemCattle::AfterImportData() {
  MapItemAnimal::AfterImportData();

  const int64_t now = GameManager::ServerTime();
  if (!StaticDataFactory::findRecipe(AnimalData()->CurRecipeID())) RestartWithValidRecipe(now);
  // The product count is left out, because the catch-up steps alter it only next to a SetState or
  // SubDurability call.
  const auto progress = [this] { return std::tuple(State(), NextStamp(), Durability()); };
  const auto saved = progress();
  if (CurRecipe()) CatchUp(now);
  // The feeder is saved with each portion. Were the animal not, it would eat them again at the next visit.
  if (progress() != saved) _sceneInfo->AnimalStateChange(this);

  RefreshFoodLackUI();
  RefreshProductUI();
  if (State() == MapItemState::Animal_SearchFood) FindFeeder();
}

int MapItemCattle::Period() const {
  // The time for one product: a total of 90000 in 3 stages gives 30000. Without a recipe or stages
  // it is 0, which also avoids a division by zero.
  return CurRecipe() && TimeStages() != 0 ? CurRecipe()->TotalTime() / TimeStages() : 0;
}

void MapItemCattle::RestartWithValidRecipe(int64_t now) {
  const Ref<RecipePlus> recipe = RecipeEx::GetValidRecipeByFuncItemID(ID());
  if (!recipe) return Debug::LogError(Format("Animal {0} has no valid recipe", ID()));

  // The recipe has to be set before Period reads it. The store is then emptied, as its products
  // belong to the recipe that is gone.
  SetCurRecipe(recipe->ID());
  AnimalData()->SubProduct(ProductCnt());
  AnimalData()->SetNextStamp(now + Period());
}

void MapItemCattle::CatchUp(int64_t now) {
  if (State() == MapItemState::Animal_FoodLack) return TryFindFeeder();

  // An idle animal, or one that waits for gathering with an empty store, goes back to production
  // without taking a portion.
  if (State() == MapItemState::Idle || (State() == MapItemState::Animal_WaitGather && ProductCnt() == 0)) {
    SetState(MapItemState::Animal_Product);
    AnimalData()->SubProduct(ProductCnt());
  } else if (State() == MapItemState::Animal_SearchFood && ConsumeFeeder()) {
    SetState(MapItemState::Animal_Product);
    // The fed run is counted from the saved stamp, not from now, so it may already be over and be
    // made up below.
    AnimalData()->SetNextStamp(NextStamp() + Period());
  }
  if (State() != MapItemState::Animal_Product) return;

  if (now < NextStamp()) return RefreshTask();
  CatchUpProducts(now);
}

// The run that was under way has been fed; each further one needs a portion.
void MapItemCattle::CatchUpProducts(int64_t now) {
  const int period = Period();
  int64_t runEnd = NextStamp();
  // With an empty store, NextStamp 1000, a period of 100, now 1250 and enough feed and life, three
  // passes move runEnd to 1100, 1200 and 1300. A cap of 3 then leads to Animal_WaitGather; with a
  // higher one, a portion is taken for the run under way and 1300 becomes its stamp. ConsumeFeeder
  // stands last in the condition because it uses up feed, which must not happen for a run that
  // cannot start.
  do {
    AnimalData()->AddProduct(1);
    SubDurability(1);
    runEnd += period;
  } while (HasRoomAndLife() && now > runEnd && ConsumeFeeder());

  if (!HasRoomAndLife()) {
    SetState(MapItemState::Animal_WaitGather);
  } else if (ConsumeFeeder()) {
    AnimalData()->SetNextStamp(runEnd);
    RefreshTask();
  } else {
    SetState(MapItemState::Animal_FoodLack);
  }
}

void MapItemCattle::RefreshProductUI() {
  RefreshTip(SceneTipType::AnimalProduct);
}

bool MapItemCattle::SetState(MapItemState state) {
  if (!MapItemAnimal::SetState(state)) return false;

  RefreshProductUI();
  // An empty yard shows what the birds are doing, and is told of every change, the catch-up's too.
  if (BuildingType() == MapBuildingType::Birds && _sceneInfo) _sceneInfo->RefreshPoultryYard();
  return true;
}

bool MapItemCattle::CheckTipShow(SceneTipType tipType) {
  // The product tip depends on the store alone, so it stays up while the next product is being
  // made.
  return tipType == SceneTipType::AnimalProduct ? ProductCnt() > 0 : MapItemAnimal::CheckTipShow(tipType);
}

// The food-lack tip waits for an empty store, so the last product gathered from a hungry animal brings it up.
void MapItemCattle::OnProductChange() {
  RefreshProductUI();
  RefreshFoodLackUI();
  MapItemAnimal::OnProductChange();
}

void MapItemCattle::OnProductCntChange() {
  RefreshProductUI();
  NewHandTargets::GoOnToTheProduct(*this);
}

void MapItemCattle::OnFogStageChange(MSpriteState state) {
  MapItemAnimal::OnFogStageChange(state);
  RefreshProductUI();
}

void MapItemCattle::movingNotify(bool moved) {
  MapItemAnimal::movingNotify(moved);
  if (const auto tip = SceneTipsManager::FindSceneTip(SceneTipType::AnimalProduct, UniqueID())) tip->setPosDirty();
}

void MapItemBeeHouse::AfterImportData() {
  // The look is chosen after the catch-up, which can end a lack of food or bring one on.
  MapItemCattle::AfterImportData();
  _msInfo->SetBuildingState(State() == MapItemState::Animal_FoodLack ? BuildingLook::kIdle : BuildingLook::kWork,
                            /*force=*/false);
}

}  // namespace Tessel
