/*
 * Answers questions about buildings, recipes and resources across scenes, whether loaded or not.
 * GetBuildingInfo is the core: it expands a building into its stages, searches them from last to
 * first and describes the one that is present. The recipe and exchange queries build on its
 * all-scenes overload, while drops go directly to HasMapItem. HasMapItem looks at live items for
 * the loaded scene and at a brief list of IDs for the others.
 */
#include "game/world/scene/SceneModule.h"

#include <algorithm>

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/MapResourceEx.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/world/progress/PassData.h"
#include "game/world/progress/SceneItemBriefInfo.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

// The index counts from 0, whereas BuildingInfo::CurStage counts from 1.
struct FoundStage {
  int index;
  int buildingId;
  int taskIndex;  // Into the stage's completion missions.
};

// The last stage for which `taskIndexOf` has an answer.
std::optional<FoundStage> FindLastStage(const std::vector<int>& stages, bool ruinsOnly,
                                        const std::function<std::optional<int>(int buildingId)>& taskIndexOf) {
  // Runs backwards so that the most advanced stage wins when several are present. With ruinsOnly,
  // finished stages are passed over before the lookup.
  for (int i = Count(stages) - 1; i >= 0; --i) {
    if (ruinsOnly && !MapBuildingEx::IsUnCompleteBuilding(MapBuildingEx::GetRealFuncType(stages[i]))) continue;
    if (const std::optional<int> taskIndex = taskIndexOf(stages[i])) return FoundStage{i, stages[i], *taskIndex};
  }
  return std::nullopt;
}

// No value means that the building has no record, while 0 means that it has one without a repair
// index. Keeping them apart matters, since no value lets the search go on.
std::optional<int> SavedTaskIndex(const PassData& pass, int buildingId) {
  const Ref<MapItemDataBase> record = pass.GetMapItemData(buildingId);
  if (!record) return std::nullopt;

  const auto ruin = record.As<MapItemDataRepairBuilding>();
  return ruin ? ruin->Index() : 0;
}

void Describe(const FoundStage& stage, BuildingInfo& info) {
  info.CurStage = stage.index + 1;
  const Ref<MapBuilding> row = StaticDataFactory::findMapBuilding(stage.buildingId);
  // Valid stays false without a static row, although CurStage is already set. Callers must test
  // Valid before using the rest.
  if (!row) return;

  info.missionID = row->getCompleteTaskID(stage.taskIndex);
  info.IconPic = IconEx::GetIconPathByIconId(row->getPic());
  info.Name = Localization::Get(row->getName());
  info.BuildingType = MapBuildingEx::GetRealFuncType(stage.buildingId);
  info.BuildingID = stage.buildingId;
  info.Valid = true;
}

}  // namespace

BuildingInfo SceneModule::GetBuildingInfo(int sceneId, int buildingId, bool ruinsOnly) const {
  const Ref<PassData> pass = FindPassById(sceneId);
  const Ref<MapBuilding> source = MapBuildingEx::GetSourceBuildingByBuildingID(buildingId);
  if (!pass || !source) return {};

  // A building without a stage list is treated as its own single stage.
  const std::vector<int> stages = source->getStageIDs().empty() ? std::vector{buildingId} : source->getStageIDs();
  std::optional<FoundStage> found;
  // The loaded scene skips the saved records and is searched through its live items below. Another
  // scene tries its records first, as they alone know the repair task.
  if (sceneId != _curSceneInfo->SceneId()) {
    found = FindLastStage(stages, ruinsOnly, [&pass](int id) { return SavedTaskIndex(*pass, id); });
  }
  if (!found) {
    found = FindLastStage(stages, ruinsOnly, [&](int id) {
      // This route knows only that the item exists, so the task index is always 0.
      return HasMapItem(sceneId, id, MSpriteType::Building) ? std::optional(0) : std::nullopt;
    });
  }

  BuildingInfo info;
  // One less than the number of stages, but at least 1: four stages give 3, and a single stage
  // gives 1.
  info.TotalStage = std::max(Count(stages) - 1, 1);
  if (found) Describe(*found, info);
  return info;
}

std::vector<BuildingInfo> SceneModule::GetBuildingInfo(int buildingId) const {
  std::vector<BuildingInfo> found;
  for (const Ref<PassData>& pass : _passDataList) {
    BuildingInfo info = GetBuildingInfo(pass->ID(), buildingId, /*ruinsOnly=*/false);
    // Keeps only scenes where a stage was found and described, so an empty result means the
    // building is in none of them.
    if (info.Valid) found.push_back(std::move(info));
  }
  return found;
}

bool SceneModule::HasRecipeFor(int itemId, bool unlocked) const {
  const auto isFinished = [](const BuildingInfo& info) {
    return !MapBuildingEx::IsUnCompleteBuilding(info.BuildingType);
  };
  for (const int source : MapBuildingEx::GetItemProduceSource(itemId)) {
    if (std::ranges::none_of(GetBuildingInfo(source), isFinished)) continue;

    for (int i = 0; i < RecipeEx::GetRecipeCntByFuncItemID(source); ++i) {
      const Ref<RecipePlus> recipe = RecipeEx::GetRecipeByFuncItemIDAndIndex(source, i);
      const Ref<SuperItem> product = recipe ? recipe->GetProduct(0) : nullptr;
      // Only the first product of a recipe counts. With an unlock level of 12 and a player at 10,
      // the comparison is false, so the recipe matches when unlocked is false. An item with
      // several recipes can satisfy both public queries.
      if (product && product->ID() == itemId && (GameManager::Level() >= recipe->UnlockLv()) == unlocked) return true;
    }
  }
  return false;
}

bool SceneModule::CanItemExchange(int itemId) const {
  for (const int source : MapBuildingEx::GetItemExchangeSource(itemId)) {
    for (const BuildingInfo& info : GetBuildingInfo(source)) {
      // The stage found must be the source itself; an earlier or later stage of the same building
      // does not allow the exchange.
      if (info.BuildingID == source) return true;
    }
  }
  return false;
}

bool SceneModule::CanDropItem(int sceneId, int itemId) const {
  return std::ranges::any_of(MapResourceEx::GetItemDropSource(itemId),
                             [&](int resourceId) { return HasMapItem(sceneId, resourceId, MSpriteType::MapRes); });
}

bool SceneModule::HasMapItem(int sceneId, int staticId, MSpriteType type) const {
  const Ref<PassData> pass = FindPassById(sceneId);
  // Must precede the scene comparison: a record exists only once InitStaticData has run, which
  // also creates the current scene.
  if (!pass) return false;
  if (sceneId == _curSceneInfo->SceneId()) {
    return static_cast<bool>(_curSceneInfo->FindItemById(staticId, type).As<MapItemBuilding>());
  }

  const Ref<SceneItemBriefInfo> brief = pass->BriefInfo();
  // A scene without a brief is treated as not having the item. Types other than buildings and
  // resources also give false.
  if (!brief) return false;
  if (type == MSpriteType::Building) return Contains(brief->buildingList, staticId);
  return type == MSpriteType::MapRes && Contains(brief->resourceList, staticId);
}

}  // namespace Tessel
