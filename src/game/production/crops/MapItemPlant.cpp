/*
 * Carries a field through sowing, growth, harvest and loading. TrySeed starts the recipe on an
 * idle field, OnStartRecipe and OnEndRecipe then take turns stage by stage until the crop is ripe,
 * and Gain empties the field again. The end stamp is set at sowing and kept through the stages,
 * and the time left is derived from it, not counted down. SetState also redraws the crop and tells
 * the listeners. AfterImportData brings a loaded field up to the present server time.
 */
#include "game/production/crops/MapItemPlant.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/CollectHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/data/MapItemDataRecipe.h"
#include "game/mapitems/events/ProductionEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/production/ProductionUtils.h"
#include "game/production/crops/CropEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Crop.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemPlant> kKind{MapBuildingType::NormalPlot, MapBuildingType::AdvancedPlot};

constexpr int kPriceOfUnknownSeed = 99999;
constexpr int kPlantsOnAdvancedPlot = 4;
// The stages are whole seconds, so together they may fall this short of the recipe's time.
constexpr int kRoundingSeconds = 2;

}  // namespace

Ref<MapItemPlant> MapItemPlant::Scanned() {
  const Ref<MSpriteInfo> sprite = MapMoudle::Get().ScanInfo();
  if (!sprite) return nullptr;

  const auto field =
      ProductionUtils::CurScene()->FindItemByUniqueID(sprite->SpriteId(), MSpriteType::Building).As<MapItemPlant>();
  return field && field->State() == UIData().CurCropState ? field : nullptr;
}

bool MapItemPlant::TrySeed(const Ref<RecipePlus>& rp) {
  // A seed without a price counts as 99999 gold, so it is not given away for nothing. During the
  // planting lesson a lack of gold does not block the sowing.
  const int price = CropEx::SeedPrice(*rp).value_or(kPriceOfUnknownSeed);
  if (GameManager::GetItemCnt(kGoldId) < price && !ProductionGuide::IsAt(ProductionGuide::kPlanting)) {
    GameManager::ShowBuyGold(price, "seed");
    return false;
  }

  StartRecipe(rp->ID());
  CollectHelper::Seed(this, rp);
  return true;
}

void MapItemPlant::Gain() {
  if (!IsRipe()) return;

  // Leaving the ripe state first makes a second call stop at the check above, so one crop is not
  // gathered twice.
  SetState(MapItemState::Idle);
  CollectHelper::GainPlant(this);
  GameManager::PlaySoundByEnum(SoundID::Harvest);
  ProductionUtils::Broadcast(GameEvents::EVENT_SHOW_GAIN_ANIM, 0, this);
  TraceCollect(*_curRecipePlus);
}

void MapItemPlant::SpeedUp() {
  StopTask();
  SetState(MapItemState::Plant_Ripe);
  _sceneInfo->CheckOtherSpeedCrop(*this);
  TraceSpeedUp();
}

void MapItemPlant::CheckCurState() {
  if (!IsGrowing() || LeftTime() >= 1) return;

  ResetTask();
  OnEndRecipe();
}

int MapItemPlant::CurCropID() const {
  if (!_curCrop) return 0;

  switch (State()) {
    case MapItemState::Plant_Seed: return _curCrop->getSeedID();
    case MapItemState::Plant_Sprout: return _curCrop->getSproutID();
    case MapItemState::Plant_Grow: return _curCrop->getGrowID();
    case MapItemState::Plant_Ripe: return _curCrop->getRipeID();
    default: return 0;
  }
}

int64_t MapItemPlant::EndStamp() const {
  return _plantData->EndStamp();
}

void MapItemPlant::ResetEndStamp(int64_t stamp) {
  _plantData->SetEndStamp(stamp);
}

int MapItemPlant::LeftTime() const {
  return static_cast<int>(std::max<int64_t>(EndStamp() - GameManager::ServerTime(), 0));
}

void MapItemPlant::EndRecipe() {
  const int index = _plantData->RecipeIndex();
  _plantData->SetRecipeIndex(index < TimeStages() ? index + 1 : 0);
  OnEndRecipe();
}

// Runs for the later stages too, not only at sowing. From idle it fixes the end stamp and shows
// the seed; from seed or sprout it moves one stage on and leaves the stamp alone, so the stages
// share one end time.
void MapItemPlant::OnStartRecipe() {
  SetCurCrop(_curRecipePlus->MaterialID());

  if (State() == MapItemState::Plant_Seed || State() == MapItemState::Plant_Sprout) {
    AdvanceState(1);
  } else if (State() == MapItemState::Idle) {
    // The stamp comes before the state, because SetState notifies listeners, who may ask for the
    // time left.
    ResetEndStamp(GameManager::ServerTime() + _curRecipePlus->TotalTime());
    SetState(MapItemState::Plant_Seed);
    GameManager::PlaySoundByEnum(SoundID::Sowing);
    UIData().StartPlantID = _curRecipePlus->ProductID();
    ProductionUtils::Broadcast(GameEvents::EVENT_START_PLANT, 0, this);
  }
}

void MapItemPlant::OnEndRecipe() {
  if (State() == MapItemState::Plant_Grow) {
    SetState(MapItemState::Plant_Ripe);
  } else {
    StartRecipe(_plantData->CurRecipeID());
  }
}

void MapItemPlant::AfterImportData() {
  MapItemRecipeBuilding::AfterImportData();
  _curCrop = StaticDataFactory::findCrop(_plantData->CurCropID());

  // CatchUp reads the recipe's time, so a field without a recipe must have left the growing states
  // by then.
  if ((IsGrowing() || IsRipe()) && !_curRecipePlus) {
    Debug::LogError(Format("Field {0} holds the unknown recipe {1}", UniqueID(), _plantData->CurRecipeID()));
    SetState(MapItemState::Idle);
  }
  if (IsGrowing()) CatchUp();
  // SetState redraws only when a change goes through, so a field that keeps its loaded state needs
  // this call.
  ShowCrop();
}

void MapItemPlant::CatchUp() {
  if (!_curCrop) {
    SetState(MapItemState::Idle);
    return;
  }

  const int64_t now = GameManager::ServerTime();
  // The three stages of a 101 second recipe last 33 seconds each, 99 in all, so the last one can
  // be over 2 seconds before the end stamp.
  if (now >= NextStamp() && now >= EndStamp() - kRoundingSeconds) {
    SetState(MapItemState::Plant_Ripe);
  } else if (now >= NextStamp()) {
    const int stageTime = _curRecipePlus->TotalTime() / TimeStages();
    // One stage is over already, and each further full stage time adds another. With 100 seconds a
    // stage, a next stamp of 1000 and the time at 1150, this gives 1 + 1 = 2 stages and a new
    // stamp of 1200. A stage time of 0 counts as one stage, without a division.
    const int64_t stages = 1 + (stageTime > 0 ? (now - NextStamp()) / stageTime : 0);
    AdvanceState(stages);
    _plantData->SetNextStamp(NextStamp() + stages * stageTime);
  }
  if (IsGrowing()) RefreshTask();
}

void MapItemPlant::AdvanceState(int64_t stages) {
  // The sum is capped at ripe, so a long absence cannot run past the last stage. This relies on
  // the states from seed to ripe having consecutive values.
  const int64_t state = static_cast<int64_t>(State()) + stages;
  SetState(static_cast<MapItemState>(std::min(state, static_cast<int64_t>(MapItemState::Plant_Ripe))));
}

bool MapItemPlant::SetState(MapItemState state) {
  if (!MapItemRecipeBuilding::SetState(state)) return false;

  if (_msInfo) Bounce();
  ShowCrop();
  ProductionUtils::Broadcast(GameEvents::EVENT_CROP_STATE_CHANGE, 0, this);
  return true;
}

Vec3 MapItemPlant::TopPos() const {
  const float cropHeight = IsRipe() && _curCrop ? _curCrop->getCropHeight() : 0;
  return MapItemRecipeBuilding::TopPos() + Vec3(0, cropHeight, 0);
}

bool MapItemPlant::CheckTipShow(SceneTipType tipType) {
  if (tipType == SceneTipType::FieldDetail) return IsGrowing() && ProductionUtils::IsClicked(*this);
  if (tipType == SceneTipType::CropGain) return IsRipe() && ProductionUtils::IsClicked(*this);
  return MapItemRecipeBuilding::CheckTipShow(tipType);
}

void MapItemPlant::OnInitData() {
  MapItemRecipeBuilding::OnInitData();
  _plantData = _data.As<MapItemDataPlant>();
}

Ref<IMapItemEvent> MapItemPlant::_initEvent() {
  return MakeRef<MapItemEventPlant>(*this);
}

void MapItemPlant::OnBindMsInfo() {
  _msInfo->InitSubItemCount(FuncType() == MapBuildingType::AdvancedPlot ? kPlantsOnAdvancedPlot : 1);
}

// A field of the map file starts ripe with its first crop.
void MapItemPlant::OnSceneInit() {
  const Ref<RecipePlus> recipe = GetRecipeByIndex(0);
  if (!recipe) return;

  // Recipe and crop come before the state, since SetState draws the crop through _curCrop.
  SetCurRecipe(recipe->ID());
  SetCurCrop(recipe->MaterialID());
  ResetEndStamp(GameManager::ServerTime());
  SetState(MapItemState::Plant_Ripe);
}

void MapItemPlant::SetCurCrop(int cropId) {
  _plantData->SetCurCropID(cropId);
  _curCrop = StaticDataFactory::findCrop(cropId);
}

void MapItemPlant::ShowCrop() const {
  if (_msInfo) GameWorld::GetIns().SetSubItem_Crops(_msInfo, CurCropID());
}

}  // namespace Tessel
