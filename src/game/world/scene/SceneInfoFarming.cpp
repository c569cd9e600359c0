/*
 * Collects changes to animals, feeders and the poultry yard and saves them in batches, and also
 * runs feeding, egg laying and crop checks. The Animal methods and SetNeedSavePoultryYard fill
 * shared lists and counters, then call TrySaveAnimal, which hands everything to MapItemHelper and
 * empties the cache. Changes that arrive too soon after a save stay in the cache until a later
 * call, such as the one in DoFrameUpdate. BeforImportData lets the birds catch up with the server
 * time.
 */
#include "game/world/scene/SceneInfo.h"

#include <algorithm>
#include <tuple>

#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/DropResult.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/buildings/MapItemFeeder.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/production/animals/MapItemPoultry.h"
#include "game/production/animals/MapItemPoultryYard.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Drop.h"
#include "game/staticdata/rows/MapResource.h"

namespace Tessel {
namespace {

// Shortest wait between two unforced saves, in the unit of VirtualTime::CurTime.
constexpr int kSaveGap = 2000;

// Adds to the counts already there: two drops that give 2 and 1 of the same item raise its entry
// by 3. An unknown resource adds nothing.
void AddRolledDrops(int resourceId, OrderedMap<int, int>& counts) {
  const Ref<MapResource> resource = StaticDataFactory::findMapResource(resourceId);
  if (!resource) return;

  for (const int dropId : resource->getDrop()) {
    const Ref<DropResult> result = DropResult::applyDropResult(StaticDataFactory::findDrop(dropId));
    result->dropProcess();
    for (int i = 0; i < result->Count(); ++i)
      counts[result->getDropItemAt(i).ItemId()] += result->getDropItemAt(i).Count();
    // The result is handed back once its counts have been read, so it must not be used after this.
    DropResult::reclaimDropResult(result);
  }
}

// Compares the feeder with the first material of the recipe alone; an animal without a recipe is
// not waiting for anything.
bool IsWaitingFor(const MapItemAnimal& animal, const MapItemFeeder& feeder) {
  if (animal.State() != MapItemState::Animal_FoodLack || !animal.CurRecipe()) return false;

  const Ref<SuperItem> food = animal.CurRecipe()->GetMaterial(0);
  return food && food->ID() == feeder.ID();
}

// Every bird takes one step, the latest first. Returns whether any has another to take.
bool LayOnce(std::vector<Ref<MapItemPoultry>>& birds, int64_t now) {
  // The sort is ascending and the loop below runs from the end, which gives the latest-first
  // order.
  std::ranges::stable_sort(birds, {}, [](const Ref<MapItemPoultry>& bird) { return bird->NextStamp(); });

  bool hasMore = false;
  for (auto bird = birds.rbegin(); bird != birds.rend(); ++bird) {
    (*bird)->TryProduct(now);
    hasMore |= (*bird)->CheckCanProduct(now);
  }
  return hasMore;
}

bool IsGrowing(const MapItemFunc& field) {
  // The range test depends on the order of the enum, where the growing states must lie between
  // Plant_Seed and Plant_Grow.
  return field.State() >= MapItemState::Plant_Seed && field.State() <= MapItemState::Plant_Grow;
}

}  // namespace

void SceneInfo::AnimalStateChange(const Ref<MapItemAnimal>& mp) {
  if (!Contains(_changeAnimalList, mp)) _changeAnimalList.push_back(mp);
  TrySaveAnimal(/*force=*/false);
}

void SceneInfo::AnimalSpeedUp(const Ref<MapItemAnimal>& mp, int id, int cnt) {
  // Counted before AnimalStateChange, which may save at once, so that the item and the animal go
  // out in the same batch.
  _useItemDic[id] += cnt;
  AnimalStateChange(mp);
}

// A resource drop names a map resource, not an item, so its drops are rolled here and the
// resulting items are counted.
void SceneInfo::AnimalGainProduct(const Ref<MapItemAnimal>& ma, const SuperItem& product) {
  if (product.RewardType() == MissionRewardType::ResourceDrop) {
    AddRolledDrops(product.ID(), _addItemDic);
  } else {
    _addItemDic[product.ID()] += product.Cnt();
  }
  AnimalStateChange(ma);
}

void SceneInfo::AnimalConsumeFeeder(const Ref<MapItemFeeder>& feeder) {
  if (!Contains(_useFeederList, feeder)) _useFeederList.push_back(feeder);
  TrySaveAnimal(/*force=*/false);
}

void SceneInfo::SetNeedSavePoultryYard() {
  _needSavePoultryYard = true;
  TrySaveAnimal(/*force=*/false);
}

void SceneInfo::TrySaveAnimal(bool force) {
  // A save at time 10000 sets the stamp to 12000; a call at 12000 still returns, and one at 12001
  // goes through.
  if (!force && _lastSaveStamp >= VirtualTime::CurTime) return;

  // The stamp moves on even when nothing is pending, so a change just after an idle check waits
  // for the next gap. The item counters are not part of the test below, because their writers also
  // add an animal.
  _lastSaveStamp = VirtualTime::CurTime + kSaveGap;
  if (_useFeederList.empty() && _changeAnimalList.empty() && !_needSavePoultryYard) return;

  MapItemHelper::SaveAnimal(_useFeederList, _changeAnimalList, _useItemDic, _addItemDic, _needSavePoultryYard);
  ClearAnimalSaveCache();
}

void SceneInfo::ClearAnimalSaveCache() {
  _useFeederList.clear();
  _changeAnimalList.clear();
  _useItemDic.clear();
  _addItemDic.clear();
  _needSavePoultryYard = false;
}

void SceneInfo::SearchFeeder(const Ref<MapItemFeeder>& feeder) {
  if (!feeder) return;

  for (const Ref<MapItemAnimal>& animal : FindBuildingByType<MapItemAnimal>()) {
    // Consume takes food, so it is tested last, when the animal is known to want it. Validity is
    // asked again for each animal because the feeder may have been used in between.
    if (feeder->Valid() && IsWaitingFor(*animal, *feeder) && feeder->Consume()) animal->StartProduct();
  }
}

bool SceneInfo::AddProductToPoultryYard(const Ref<SuperItem>& item) {
  return PoultryYard() && PoultryYard()->AddProduct(item);
}

void SceneInfo::RefreshPoultryYard() {
  if (PoultryYard() && PoultryYard()->Valid()) PoultryYard()->RefreshState();
}

// The poultry catch up on the eggs that they would have laid while the scene was not loaded.
void SceneInfo::BeforImportData() {
  const Ref<MapItemPoultryYard> yard = PoultryYard();
  if (!yard) return;

  const std::vector<Ref<MapItemFunc>> candidates = FindBuildingByType(MapBuildingType::Birds);
  const bool isBusy =
      yard->State() == MapItemState::PoultryYard_Product || yard->State() == MapItemState::PoultryYard_SearchFood;
  // Without birds the yard has nothing to produce or feed, so a busy state left over is reset.
  if (isBusy && candidates.empty()) yard->SetState(MapItemState::PoultryYard_Empty);

  std::vector<Ref<MapItemPoultry>> birds;
  for (const Ref<MapItemFunc>& candidate : candidates) {
    if (const auto bird = candidate.As<MapItemPoultry>()) birds.push_back(bird);
  }

  const int64_t now = GameManager::ServerTime();
  for (int pass = 0; pass < yard->ProductMax(); ++pass) {
    // Read before the pass, so a yard that is already full still lets the birds take one step. The
    // loop ends sooner when no bird has another step, and in any case after ProductMax passes.
    const bool wasFull = yard->IsFull();
    if (!LayOnce(birds, now) || wasFull) break;
  }
  RefreshPoultryYard();
}

void SceneInfo::CheckOtherSpeedCrop(const MapItemPlant& speedPlant) {
  std::vector<Ref<MapItemFunc>> fields = FindBuildingByType(MapBuildingType::NormalPlot);
  std::erase_if(fields, [](const Ref<MapItemFunc>& field) { return !IsGrowing(*field); });
  // The guard is required, since std::ranges::min must not be given an empty range.
  if (fields.empty()) return;

  const MSpriteInfo& origin = *speedPlant.MsInfo();
  const auto remoteness = [&origin](const Ref<MapItemFunc>& field) {
    const MSpriteInfo& sprite = *field->MsInfo();
    const int rows = std::abs(sprite.RowIndex() - origin.RowIndex());
    // Fields compare by total distance, then by distance in rows, then by row. From cell (10,10),
    // (10,12) gives (2,0,10) and beats (12,10) with (2,2,12); (8,10) with (2,2,8) also beats the
    // latter.
    return std::tuple(rows + std::abs(sprite.ColIndex() - origin.ColIndex()), rows, sprite.RowIndex());
  };
  const auto nearest = std::ranges::min(fields, {}, remoteness).As<MapItemPlant>();
  if (!nearest) return;

  GameManager::GetUIDataModule().CurClickBuildingInfo = nearest;
  nearest->RefreshDetailUI();
}

void SceneInfo::TryCheckPlantState() {
  // A call exactly at the stamp goes through, unlike in TrySaveAnimal.
  if (VirtualTime::CurTime < _checkPlantStamp) return;

  _checkPlantStamp = VirtualTime::CurTime + CHECK_PLANT_GAP;
  for (const Ref<MapItemPlant>& plant : FindBuildingByType<MapItemPlant>()) plant->CheckCurState();
}

}  // namespace Tessel
