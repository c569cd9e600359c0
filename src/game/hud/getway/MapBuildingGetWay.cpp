/*
 * Leads to buildings: by marker and camera on the current map, through the market, or by a new
 * search in the main scene. MapBuildingGetWay collects the matches and splits them by fog; DoShow
 * marks them, and FindElsewhere takes over when there is none that may be shown. The market steps
 * of MapBuyGetWay serve both classes and run in a fixed order: find an id on sale, check that the
 * market is open, then open it.
 */
#include "game/hud/getway/MapBuildingGetWay.h"

#include <algorithm>

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/Market.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kMarketClosedText = 1314;

bool IsInMainScene() {
  return GameManager::GetSceneModule().CurSceneInfo()->IsMainScene();
}

// Looks for stageId among the stages of the building's source, up to and including buildingId.
// With stages 11, 12, 13 and building 12, sprites of 11 and 12 match, while 13 lies past the
// break.
bool IsStageUpTo(int stageId, int buildingId) {
  const Ref<MapBuilding> source = MapBuildingEx::GetSourceBuildingByBuildingID(buildingId);
  if (!source) return false;

  for (const int stage : source->getStageIDs()) {
    if (stage == stageId) return true;
    if (stage == buildingId) break;
  }
  return false;
}

}  // namespace

void MapBuyGetWay::DoFind() {
  const int buildingId = FirstInMarket();
  if (buildingId == 0) return DoMessage();
  if (!CheckMarketIsOpen()) return;

  if (IsInMainScene()) {
    OpenMarketAt(buildingId);
  } else {
    SetFind(false);
  }
}

int MapBuyGetWay::FirstInMarket() const {
  for (const int id : _data.builds) {
    if (MapBuildingEx::GetMarketByBuildingID(id)) return id;
  }
  return 0;
}

bool MapBuyGetWay::CheckMarketIsOpen() {
  if (GameManager::GetFunctionOpen(FunctionType::Market)) return true;

  DoHintMessage(kMarketClosedText);
  return false;
}

void MapBuyGetWay::OpenMarketAt(int buildingId) const {
  SetFind(true);
  // JumpMarketID takes the id of the market row, not of the building, and is set before the UI
  // opens. The row must exist, which holds for ids from FirstInMarket.
  GameManager::GetUIDataModule().JumpMarketID = MapBuildingEx::GetMarketByBuildingID(buildingId)->getId();
  GameManager::OpenMarketUI();
}

void MapBuildingGetWay::Candidates::Add(const Ref<MSpriteInfo>& sprite) {
  (sprite->IsInFog() ? inFog : clear).push_back(sprite);
}

int MapBuildingGetWay::FirstSpriteID() const {
  const Ref<MSpriteInfo> nearest = Nearest(FindCandidates().clear);
  return nearest ? nearest->SpriteId() : 0;
}

void MapBuildingGetWay::DoFind() {
  const Candidates found = FindCandidates();
  if (!found.clear.empty() || (_data.findInFog && !found.inFog.empty())) {
    DoShow(found);
  } else {
    FindElsewhere();
  }
}

MapBuildingGetWay::Candidates MapBuildingGetWay::FindCandidates() const {
  const MapHelper::SpritesById& buildings = MapHelper::GetSpriteInfoDicByType(MSpriteType::Building);
  Candidates found;
  for (const auto& [id, sprite] : buildings) {
    if (Contains(_data.builds, sprite->ResId())) found.Add(sprite);
  }
  // An exact match, even one in the fog, rules out the stage pass below.
  if (!found.clear.empty() || !found.inFog.empty()) return found;

  for (const auto& [id, sprite] : buildings) {
    if (std::ranges::any_of(_data.builds, std::bind_front(IsStageUpTo, sprite->ResId()))) found.Add(sprite);
    if (!found.clear.empty()) break;
  }
  return found;
}

void MapBuildingGetWay::DoShow(const Candidates& candidates) const {
  Ref<MSpriteInfo> target = Nearest(candidates.clear);
  if (target) {
    OnShowPoint(*target);
  } else {
    HidePoint(PointType::Point);
    for (const Ref<MSpriteInfo>& sprite : candidates.inFog) addPointOut(PointType::Point, *sprite, 0);
    // DoFind lets only a non-empty result in, so with nothing clear there is a last element here.
    target = candidates.inFog.back();
    // A mark under the fog is nothing to tap: the arrow stands on what to clear next on the way there.
    PointAtTheWayTo({{target->RowIndex(), target->ColIndex()}});
  }

  SetFind(true);
  SetFindSpriteId(*target);
  ViewPosition(*target);
}

void MapBuildingGetWay::FindElsewhere() const {
  int buildingId = FirstInMarket();
  if (buildingId != 0) {
    if (!CheckMarketIsOpen()) return;
    if (IsInMainScene()) return OpenMarketAt(buildingId);
  } else {
    buildingId = _data.builds.empty() ? 0 : _data.builds.back();
    if (!GameManager::GetSceneModule().HasMapItem(kHomeScene, buildingId, MSpriteType::Building)) return DoMessage();
  }

  // The same search again would never end.
  const int mainScene = Options::GetIntOption(OptionId::OP_MAIN_SCENE_ID, kHomeScene);
  // With findInFog off, another round in the same scene can still find more, since the new search
  // turns it on; with it on, the request would only repeat itself.
  if (mainScene == GameManager::CurSceneID() && _data.findInFog) return DoMessage();

  // Reported before the new search, which carries no findResult and may overwrite `_data`.
  // FindWays then resets the flag, and the new search sets its own.
  SetFind(true);
  GetWayMoudule::Get().FindWays(WayType::Building, mainScene, buildingId);
}

}  // namespace Tessel
