/*
 * Turns a how-to-get request into steps that lead the player to the target. FindWays clears the
 * last search, lets CheckScene queue either the request itself or a chain towards another scene,
 * and runs the first step; Tigger runs a later one. Serve resolves items and crops here and hands
 * other types to a strategy, which reports back through SetHasFind and SetFindSprite. Strategies
 * live as long as the module and may call FindWays themselves, so the queue, `_find` and a
 * strategy's record can change during a step.
 */
#include "game/hud/getway/GetWayMoudule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/getway/MapBuildingGetWay.h"
#include "game/hud/getway/MapResGetWay.h"
#include "game/hud/getway/MapSpriteIdGetWay.h"
#include "game/hud/getway/SceneGetWays.h"
#include "game/hud/getway/ShowWayGetWay.h"
#include "game/inventory/gathering/MapResourceEx.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ModuleRegistration<GetWayMoudule> kRegistration(GameModule::GetWay);

constexpr int kCropItemType = 10001;
// The hintType column of Item.
enum class ItemHint { DropFirst, ProductionFirst, ExchangeFirst, CropOnly };

std::string NameOfItem(int itemId) {
  const Ref<Item> item = StaticDataFactory::findItem(itemId);
  return item ? Localization::Get(item->getName()) : "";
}

std::vector<int> ResourcesOfSubType(int subType) {
  std::vector<int> ids;
  for (const Ref<MapResource>& row : StaticDataManager::getSheetDatas<MapResource>()) {
    if (row->getSubType() == subType) ids.push_back(row->getId());
  }
  return ids;
}

// SubType widens to the rows of that subtype, while other types search for one id. onlyLight
// survives for Sprite steps alone, so crop requests, which PointAtField also sends through here,
// are shown without it.
GetWayDataBase RecordOf(const WayFindData& step) {
  return {.builds = step.type == WayType::SubType ? ResourcesOfSubType(step.dataId) : std::vector{step.dataId},
          .targetId = step.dataId,
          .targetSceneId = step.sceneId,
          .moveCamera = step.moveCamera,
          .findInFog = step.findInFog,
          .lightTime = step.lightTime,
          .onlyLight = step.onlyLight && step.type == WayType::Sprite,
          .extraName = step.type == WayType::EnterScene ? step.extraName : "",
          .findResult = step.type == WayType::SwitchMap ? nullptr : step.findResult};
}

template <class Predicate>
GetWayBase::Sprites FieldsWhere(MapBuildingType plotType, Predicate matches) {
  GetWayBase::Sprites fields;
  for (const Ref<MapItemFunc>& item : GameManager::GetSceneModule().CurSceneInfo()->FindBuildingByType(plotType)) {
    const Ref<MapItemPlant> field = item.As<MapItemPlant>();
    if (field && field->MsInfo() && matches(*field)) fields.push_back(field->MsInfo());
  }
  return fields;
}

bool IsEmptyField(const MapItemPlant& field) {
  return field.State() == MapItemState::Idle;
}

Ref<MSpriteInfo> FindCropsByPlant(int itemId, MapBuildingType plotType) {
  return GetWayBase::Nearest(FieldsWhere(plotType, [&](const MapItemPlant& field) {
    return !IsEmptyField(field) && field.CurRecipe() && field.CurRecipe()->ProductID() == itemId;
  }));
}

// The first empty field, or else the nearest.
Ref<MSpriteInfo> FindCropsByPlantEmpty(MapBuildingType plotType) {
  const GetWayBase::Sprites empty = FieldsWhere(plotType, IsEmptyField);
  return empty.empty() ? GetWayBase::Nearest(FieldsWhere(plotType, [](const auto&) { return true; })) : empty.front();
}

}  // namespace

GetWayMoudule::GetWayMoudule() {
  _moduleId = GameModule::GetWay;
  // Res and SubType share one instance and thus one `_data`; RecordOf has already turned the
  // subtype into row ids. Item, Crops and Plant have no entry because Serve handles them before
  // the lookup.
  const Ref<GetWayBase> resources = MakeRef<MapResGetWay>();
  _strategies = {
      {WayType::Res, resources},
      {WayType::SubType, resources},
      {WayType::Building, MakeRef<MapBuildingGetWay>()},
      {WayType::NPC, MakeRef<MapNPCGetWay>()},
      {WayType::Buy, MakeRef<MapBuyGetWay>()},
      {WayType::Sprite, MakeRef<MapSpriteIdGetWay>()},
      {WayType::Tag, MakeRef<MapTagGetWay>()},
      {WayType::ShowWay, MakeRef<ShowWayGetWay>()},
      {WayType::MainUI, MakeRef<MainUIMapGetWay>()},
      {WayType::SwitchMap, MakeRef<SwitchMapGetWay>()},
      {WayType::EnterScene, MakeRef<EnterSceneGetWay>()},
  };
}

GetWayMoudule& GetWayMoudule::Get() {
  return *FindModule<GetWayMoudule>(GameModule::GetWay);
}

bool GetWayMoudule::FindWays(WayType type, int sceneId, int dataId, bool findInFog, bool moveCamera, int lightTime,
                             bool onlyLight, GetWayBase::FindResult findResult, std::string extraName) {
  // The record is filled by position, in the field order of WayFindData: dataId comes before
  // sceneId there but after it in the parameters. Both are int, so a swap would still compile.
  return FindWays({type, dataId, sceneId, findInFog, moveCamera, lightTime, onlyLight, std::move(extraName),
                   std::move(findResult)});
}

bool GetWayMoudule::FindWays(WayFindData data) {
  if (data.sceneId == 0) data.sceneId = GameManager::CurSceneID();

  // A step that reports nothing must not leave the result of the search before it, so the id,
  // flag, queue and trail are cleared before the new request is queued.
  _currFindSpriteID = 0;
  _find = false;
  _findQueue.clear();
  _trail.Drop();
  CheckScene(std::move(data));
  OnFind();
  return _find;
}

// A chain only brings the player to the other map; the search is not taken up again there.
void GetWayMoudule::CheckScene(WayFindData data) {
  // A scene id with no row cannot be travelled to, so that request is searched on the current map.
  if (data.sceneId == GameManager::CurSceneID() || !StaticDataFactory::findScene(data.sceneId)) {
    return _findQueue.push_back(std::move(data));
  }

  const Ref<PassData> pass = GameManager::GetSceneModule().FindPassById(data.sceneId);
  if (pass && !pass->CanView()) {
    // The EnterScene step carries no dataId, so the item's name has to be looked up now.
    if (data.type == WayType::Item && data.extraName.empty()) data.extraName = NameOfItem(data.dataId);
    return _findQueue.push_back({.type = WayType::EnterScene,
                                 .sceneId = data.sceneId,
                                 .extraName = data.extraName,
                                 .findResult = data.findResult});
  }

  if (!GameManager::GetFunctionOpen(FunctionType::Map)) Debug::LogError("地图功能没开，主界面地图跳转无效");
  const bool isHome = data.sceneId == GetWayBase::kHomeScene;
  const int button = isHome ? PointOutTarget::kHomeButton : PointOutTarget::kMapButton;
  // From scene 4, a request for scene 1 queues the home button alone; one for a viewable scene 7
  // queues the map button and then the switcher. Only the button step carries findResult, so the
  // switch does not report to the caller a second time.
  _findQueue.push_back({.type = WayType::MainUI, .dataId = button, .findResult = data.findResult});
  if (!isHome) _findQueue.push_back({.type = WayType::SwitchMap, .sceneId = data.sceneId});
}

void GetWayMoudule::OnFind() {
  // Reset even when the queue is empty, so a Tigger after the last step ends the pointing of the
  // panels.
  _currGetType = WayType::None;
  if (_findQueue.empty()) return;

  // Taken out of the queue before it is served: the strategy may start a new search, which clears
  // the queue and would destroy an element still in use.
  const WayFindData step = std::move(_findQueue.front());
  _findQueue.pop_front();
  Serve(step);
}

void GetWayMoudule::Serve(const WayFindData& step) {
  if (step.type == WayType::Item) {
    ByItemId(step);
  } else if (step.type == WayType::Crops) {
    ByCropsItemId(step);
  } else if (step.type == WayType::Plant) {
    ByCropsItemIdEmpty(step);
  } else if (const Ref<GetWayBase> strategy = ValueOr(_strategies, step.type)) {
    strategy->InitData(RecordOf(step));
  }
}

void GetWayMoudule::ByItemId(const WayFindData& request) {
  const Ref<Item> item = StaticDataFactory::findItem(request.dataId);
  if (item && item->getType() == kCropItemType && ByCropsItemId(request)) return;

  const auto tryInTurn = [&](std::initializer_list<Source> sources) {
    for (const Source source : sources) {
      if (BySource(source, request)) return;
    }
  };
  using enum Source;
  // hintType selects the order by its number: 1 tries Production, Exchange, Drop and BuildingDrop
  // until one reports a find. An unknown item uses the order for 0, and a value above 3 matches no
  // case and tries nothing.
  switch (item ? static_cast<ItemHint>(item->getHintType()) : ItemHint::DropFirst) {
    case ItemHint::DropFirst: return tryInTurn({Drop, BuildingDrop, Production, Exchange});
    case ItemHint::ProductionFirst: return tryInTurn({Production, Exchange, Drop, BuildingDrop});
    case ItemHint::ExchangeFirst: return tryInTurn({Exchange, Production, Drop, BuildingDrop});
    case ItemHint::CropOnly: ByCropsItemId(request);
  }
}

bool GetWayMoudule::BySource(Source source, const WayFindData& request) {
  const int itemId = request.dataId;
  std::vector<int> rows;
  if (source == Source::Drop) rows = MapResourceEx::GetItemDropSource(itemId);
  if (source == Source::BuildingDrop) rows = MapBuildingEx::GetItemDropSource(itemId);
  if (source == Source::Production) rows = MapBuildingEx::GetItemProduceSource(itemId);
  if (source == Source::Exchange) rows = MapBuildingEx::GetItemExchangeSource(itemId);
  if (rows.empty()) return false;

  if (source == Source::Production) NeedProduceID = itemId;
  _strategies.at(source == Source::Drop ? WayType::Res : WayType::Building)
      ->InitData({.builds = std::move(rows),
                  .findInFog = request.findInFog,
                  .lightTime = request.lightTime,
                  .extraName = NameOfItem(itemId),
                  .findResult = request.findResult});
  // Read after the strategy has run, so rows that exist but lead nowhere return false and ByItemId
  // goes on to the next source.
  return _find;
}

bool GetWayMoudule::ByCropsItemId(const WayFindData& request) {
  // The plot types are tried in turn, so a normal plot with the crop wins over an advanced one
  // that is nearer.
  for (const MapBuildingType plotType : {MapBuildingType::NormalPlot, MapBuildingType::AdvancedPlot}) {
    if (const auto field = FindCropsByPlant(request.dataId, plotType)) return PointAtField(field->SpriteId(), request);
  }
  return ByCropsItemIdEmpty(request);
}

bool GetWayMoudule::ByCropsItemIdEmpty(const WayFindData& request) {
  const Ref<MSpriteInfo> field = FindCropsByPlantEmpty(MapBuildingType::NormalPlot);
  return field && PointAtField(field->SpriteId(), request);
}

bool GetWayMoudule::PointAtField(int spriteId, const WayFindData& request) {
  GetWayDataBase record = RecordOf(request);
  // The request names an item, but the sprite strategy looks up targetId as a sprite id.
  record.targetId = spriteId;
  _strategies.at(WayType::Sprite)->InitData(std::move(record));
  return true;
}

void GetWayMoudule::SetFindSprite(int id, MSpriteType type) {
  _currFindSpriteID = id;
  _currFindSpriteType = type;
}

int GetWayMoudule::CurFindSpriteSpriteID() {
  // The type is cleared together with the id, so a caller that needs both must read the type
  // first.
  _currFindSpriteType = MSpriteType::None;
  return std::exchange(_currFindSpriteID, 0);
}

}  // namespace Tessel
