/*
 * Runs the life of a farm animal as a loop of states: search for a feeder, eat and produce, then
 * search again or wait to be gathered. OnEndRecipe and Gather are the two places that decide what
 * follows, from the product count and the durability left, and a failed search is repeated by
 * onFrameUpdate while the animal lacks food. SetState refreshes the tips and broadcasts each
 * accepted change, while the scene is told separately about starts, meals, gains and hunger. A
 * creature behaviour in _ai moves the animal beside this loop; it may be absent, so its users
 * check for null.
 */
#include "game/production/animals/MapItemAnimal.h"

#include "engine/scene/Node.h"
#include "game/behaviour/animals/AnimalAI.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/buildings/MapItemFeeder.h"
#include "game/production/ProductionUtils.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/production/AnimalTransactions.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

constexpr int kSearchSeconds = 2;
constexpr int kHomeCheckGap = 10000;
constexpr int kLastOpenAccessTag = 1;
constexpr int kOpaqueDisplayOrder = 2;
constexpr char kStatueEffect[] = "effects/gold_statue.prefab";
constexpr float kStatueEffectSeconds = 3;

void ShowStatueEffect(const CallBackParms& loaded, Vec3 mapPos, int factor) {
  const Handle<Node> root = MapItemUtils::EffectRoot();
  const Handle<Node> effect = loaded.Instantiate(root.Get());
  if (!effect) return;

  // The map position is converted into the space of the effect root, so the effect must already be
  // its child and be scaled by the current zoom.
  effect->SetLocalPosition(MapUtils::MapWorldPos2UIPos(mapPos, root.Get()));
  effect->SetLocalScale(Vec3(ProductionUtils::ZoomScale() * static_cast<float>(factor)));
  // Fires once and removes the effect; nothing else here keeps hold of it.
  XTime::Instance()->AddTimer(kStatueEffectSeconds, 1, {effect.Get(), &Node::Destroy});
}

}  // namespace

MapItemAnimal::MapItemAnimal(int id) : MapItemRecipeBuilding(id) {
  _frameActive = true;
}

void MapItemAnimal::AddProduct(int cnt) {
  _animalData->AddProduct(cnt);
  OnProductChange();
}

void MapItemAnimal::SubProduct(int cnt) {
  _animalData->SubProduct(cnt);
  OnProductChange();
}

void MapItemAnimal::AddProduct() {
  _animalData->AddProduct(1);
  OnProductCntChange();
}

void MapItemAnimal::StartProduct() {
  // Eating is not checked here: TryFindFeeder consumes a portion first, whereas OnInit starts the
  // first run of an idle animal for free.
  if (const Ref<RecipePlus> recipe = RecipeEx::GetValidRecipeByFuncItemID(ID())) {
    StartRecipe(recipe->ID());
    _sceneInfo->AnimalStartProduct(this);
  } else {
    SetState(MapItemState::Animal_FoodLack);
    _sceneInfo->AnimalStateChange(this);
  }
}

void MapItemAnimal::OnEndRecipe() {
  AddProduct();
  SubDurability(1);
  // Both counts are updated before this test. With a maximum of 3, a run that raises the products
  // from 2 to 3 makes the animal wait, and so does one that uses its last point of life, however
  // few products it holds.
  if (ProductCnt() < ProductMax() && Durability() > 0) {
    FindFeeder();
  } else {
    WaitGather();
  }
}

void MapItemAnimal::FindFeeder() {
  // The stamp is kept in the animal's data in server time, and the task is set for that same
  // stamp.
  _animalData->SetNextStamp(GameManager::ServerTime() + kSearchSeconds);
  RunAt(NextStamp(), {this, &MapItemAnimal::TryFindFeeder});
  SetState(MapItemState::Animal_SearchFood);
}

void MapItemAnimal::TryFindFeeder() {
  // Reset before the attempt, so that after a failure the next try comes a full gap later and not
  // on every frame.
  _findFeedTime = kFindFeedGap;
  if (ConsumeFeeder()) {
    // SetState answers whether the change was accepted, which keeps repeated failures from
    // reporting the same hunger to the scene each time.
    StartProduct();
  } else if (SetState(MapItemState::Animal_FoodLack)) {
    _sceneInfo->AnimalStateChange(this);
  }
}

bool MapItemAnimal::ConsumeFeeder() {
  const Ref<RecipePlus> recipe = RecipeEx::GetValidRecipeByFuncItemID(ID());
  if (!recipe || !recipe->GetMaterial(0)) return false;

  const Ref<MapItemFeeder> feeder = _sceneInfo->FindFeederById(recipe->MaterialID());
  // Consume comes last because it takes the portion; the checks before it must not cost the feeder
  // anything.
  if (!feeder || !feeder->Valid() || !feeder->Consume()) return false;

  _sceneInfo->AnimalConsumeFeeder(feeder);
  return true;
}

void MapItemAnimal::Gather(Vec3 pos) {
  if (ProductCnt() <= 0) return;

  const Ref<SuperItem> product = _curRecipePlus->GetProduct(0);
  // The roll may yield several items or none, yet exactly one product is used up either way.
  const std::vector<Ref<SuperItem>> gains = ProductionUtils::Roll(product);
  PlayOwnSound(kGatheredSound);
  SubProduct(1);
  for (const Ref<SuperItem>& gain : gains) {
    gain->SetFlyStartPos(pos);
    gain->LocalGet(Format("animalGather;{0}", ID()), /*fly=*/true, ItemFlyType::Up);
    _sceneInfo->AnimalGainProduct(this, *gain);
  }
  // With no gain the loop above has told the scene nothing, so the lower product count is reported
  // as a state change instead.
  if (gains.empty()) _sceneInfo->AnimalStateChange(this);

  // Only a waiting animal changes its course here; one that is eating or searching carries on.
  // With life left, the first gather starts a search, which also ends the waiting state, so the
  // next gather does not start another. With no life left and 3 products, two gathers merely lower
  // the count and the third brings on OnDeath.
  if (State() == MapItemState::Animal_WaitGather) {
    if (Durability() > 0) {
      FindFeeder();
    } else if (ProductCnt() < 1) {
      OnDeath();
    }
  }
  TraceCollect(*_curRecipePlus);
}

void MapItemAnimal::SpeedUp() {
  // Stops the pending task first, so that it cannot end the same run a second time after
  // OnEndRecipe has moved the animal on.
  StopTask();
  OnEndRecipe();
  TraceSpeedUp();
}

void MapItemAnimal::OnDeath() {
  // The statue's ID must exist before the transaction and ShowStatue, which both come after it:
  // the transaction is given this animal, and the new sprite is added under the same ID. The
  // animal is made invalid last, when its position and data have been used.
  _statueUID = MapCommon::NewCustomSerialId();
  SendTransaction<TransactionAnimal2Statue>(Ref(this));
  ShowStatue();
  setValid(false);
}

int MapItemAnimal::StatueID() const {
  return _mapBuildingData->getDurabilityID(1);
}

// The statue does not wait for its effect to load: by then the player may be on another map.
void MapItemAnimal::ShowStatue() {
  // Position, factor and scene are captured by value, so the callback does not need the animal
  // when the load finishes.
  const auto showEffect = [pos = BottomPos(), factor = StatusEffectFactor(),
                           sceneId = GameManager::CurSceneID()](const CallBackParms& loaded) {
    if (GameManager::CurSceneID() == sceneId) ShowStatueEffect(loaded, pos, factor);
  };
  GameObjectManager::GetIns().LoadObject(kStatueEffect, OnLoadOver(showEffect), {}, ResourceType::AssetType_prefab,
                                         this);

  // The statue takes over the animal's cell.
  const Ref<MSpriteInfo> statue = GameWorld::GetIns().AddSprite(MSpriteType::MapRes, StatueID(), _msInfo->RowIndex(),
                                                                _msInfo->ColIndex(), _statueUID);
  if (statue) _sceneInfo->AddMapResource(statue);
}

void MapItemAnimal::StopAI() {
  if (!_ai) return;

  _ai->forceStopMission();
  _ai->forceIdle();
  _ai->pause();
}

void MapItemAnimal::ResumeAI() {
  // Stopping first drops the old mission, so the behaviour always resumes from idle.
  StopAI();
  if (_ai) _ai->resume();
}

void MapItemAnimal::Teleport(int row, int col) {
  if (!_ai) return;

  _ai->forceClearMission();
  _ai->Entity().teleport(row, col);
  // The tips do not follow the jump by themselves, so their positions are refreshed once the
  // entity stands on its new cell.
  OnAITelport();
}

void MapItemAnimal::checkHomeStatus() {
  if (!_ai) return;

  GridIndex home;
  // The cell in home is filled in by the lookup and is used only when that succeeds; a homeless
  // animal is sent zeros.
  if (MapBuildingEx::GetAnimalHomePos(ID(), home)) {
    _ai->PostCommand("home", home.Row, home.Col);
  } else {
    _ai->PostCommand("homeless", 0, 0);
  }
}

void MapItemAnimal::movingNotify(bool /*moved*/) {
  RefreshTips();
  ProductionUtils::Broadcast(GameEvents::EVENT_ANIMAL_MOVE, 0, this);
}

void MapItemAnimal::OnAITelport() {
  SceneTipsManager::RefreshTipPos(SceneTipType::AnimalProduct, this);
  SceneTipsManager::RefreshTipPos(SceneTipType::FoodLack, this);
}

void MapItemAnimal::AfterImportData() {
  MapItemRecipeBuilding::AfterImportData();
  // An animal on a closed block stays still after loading; others start to move.
  if (IsOutOfReach()) {
    StopAI();
  } else {
    ResumeAI();
  }
}

void MapItemAnimal::onFrameUpdate(int64_t currentTime, int delta) {
  if (_ai) {
    _ai->onFrameUpdate(currentTime, delta);
    _homeUpdateStamp -= delta;
    // The counter starts at 0, so the first frame with a positive delta already looks for the
    // home, and later looks come about 10 seconds apart.
    if (_homeUpdateStamp < 0) {
      _homeUpdateStamp = kHomeCheckGap;
      checkHomeStatus();
    }
  }

  if (State() != MapItemState::Animal_FoodLack) return;

  // Counts down only while food is lacking. From 3000 with frames of 500 ms, the sixth frame
  // reaches 0 and searches again.
  _findFeedTime -= delta;
  if (_findFeedTime < 1) TryFindFeeder();
}

bool MapItemAnimal::SetState(MapItemState state) {
  // A refused change must leave tips and listeners alone, and TryFindFeeder relies on the false
  // result.
  if (!MapItemRecipeBuilding::SetState(state)) return false;

  RefreshTips();
  ProductionUtils::Broadcast(GameEvents::EVENT_ANIMAL_STATE_CHANGE, 0, this);
  return true;
}

bool MapItemAnimal::CheckTipShow(SceneTipType tipType) {
  // These tips give way as soon as a product is there to gather. Hunger shows unasked, while the
  // search and the details also need the animal to be the clicked one.
  const auto isEmptyIn = [this](MapItemState state) { return ProductCnt() <= 0 && State() == state; };
  switch (tipType) {
    case SceneTipType::FoodLack: return isEmptyIn(MapItemState::Animal_FoodLack);
    case SceneTipType::AnimalFindFeeder:
      return isEmptyIn(MapItemState::Animal_SearchFood) && ProductionUtils::IsClicked(*this);
    case SceneTipType::AnimalDetail:
      return isEmptyIn(MapItemState::Animal_Product) && ProductionUtils::IsClicked(*this);
    default: return MapItemRecipeBuilding::CheckTipShow(tipType);
  }
}

void MapItemAnimal::asyncEndEditing() {
  MapItemRecipeBuilding::asyncEndEditing();
  // The flag is used up here: the first placing sends the animal walking at once, and later edits
  // merely resume its behaviour.
  if (!std::exchange(_firstAddToScene, false)) {
    ResumeAI();
  } else if (_ai) {
    _ai->forceStopMission();
    _ai->resume();
    _ai->forceMoving();
  }
}

void MapItemAnimal::OnInitData() {
  MapItemRecipeBuilding::OnInitData();
  _animalData = _data.As<MapItemDataAnimal>();
}

void MapItemAnimal::OnInit() {
  if (HasAI() && !_ai) {
    _ai = AnimalAI::Create(*this, GameWorld::GetIns().MapData());
    // A new behaviour is held paused until the import, the end of an edit or a change of the fog
    // resumes it.
    StopAI();
  }
  if (State() == MapItemState::Idle) StartProduct();
}

void MapItemAnimal::OnDisPose() {
  // The member is already null while dispose runs, so calls that come back to this animal find no
  // behaviour to use.
  if (_ai) std::exchange(_ai, nullptr)->dispose();
  MapItemRecipeBuilding::OnDisPose();
}

void MapItemAnimal::OnFirstAddToScene() {
  _firstAddToScene = true;
  PlayOwnSound(kPlacedSound);
}

void MapItemAnimal::OnOtherBuildingPress(MapItemBase& /*other*/) {
  if (!_ai) return;

  // The current mission has to be broken off before the animal can be made to move.
  _ai->forceStopMission();
  _ai->forceMoving();
}

void MapItemAnimal::OnFogStageChange(MSpriteState state) {
  MapItemRecipeBuilding::OnFogStageChange(state);
  if (_msInfo && _msInfo->DisplayOrder() >= kOpaqueDisplayOrder) ResumeAI();
}

void MapItemAnimal::PlayOwnSound(int sound) const {
  // Each animal's sounds lie in a block of 100: ID 12 would play 1201 when placed and 1202 when
  // gathered.
  GameManager::PlaySoundByID(ID() * 100 + sound);
}

void MapItemAnimal::RefreshTips() {
  RefreshFoodLackUI();
  RefreshFindFeederUI();
  RefreshDetailUI();
}

bool MapItemAnimal::IsOutOfReach() const {
  const GridIndex at = MGridInfo::BlockOf({_msInfo->RowIndex(), _msInfo->ColIndex()});
  const Ref<MGridBlock> block = MapHelper::CurMapData()->LogicGrid()->getBlock(at.Row, at.Col);
  // Access tags belong to blocks of cells, hence the conversion above. Tags up to 1 are open, and
  // a cell without a block counts as within reach.
  return block && block->AccessTag() > kLastOpenAccessTag;
}

}  // namespace Tessel
