/*
 * Finds map resources, first on the current map and then in scenes that the player can enter.
 * FindCandidates splits the matches into usable, fogged and locked, and DoShow picks its target
 * from the first of these groups that has one. Only an empty result sends DoFind to the other
 * scenes, where FindAtScene starts a new search through the module; that search may come back to
 * this object with another `_data`.
 */
#include "game/hud/getway/MapResGetWay.h"

#include <algorithm>

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/gathering/MapResourceEx.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kMostFogMarkers = 5;

// A resource that is cleared in stages is replaced by its stage ids, so it is found at whichever
// stage it stands: with 7 plain and 9 staged as 9, 10, 11, the input 7, 9 gives 7, 9, 10, 11.
std::vector<int> WithAllStages(const std::vector<int>& resourceIds) {
  std::vector<int> ids;
  for (const int id : resourceIds) {
    const std::vector<int> stages = MapResourceEx::GetMutiClearArr(id);
    if (stages.empty()) ids.push_back(id);
    ids.insert(ids.end(), stages.begin(), stages.end());
  }
  return ids;
}

}  // namespace

void MapResGetWay::DoFind() {
  Candidates found = FindCandidates();
  if (!found.usable.empty() || !found.inFog.empty() || !found.locked.empty()) return DoShow(found);

  const SceneModule& scenes = GameManager::GetSceneModule();
  if (FindInScenes(scenes.GetCanEnterLimitPassList())) return;
  if (FindInScenes(scenes.GetCanEnterActivityPassList())) return;
  FindInScenes(scenes.GetCanEnterPassList());
}

MapResGetWay::Candidates MapResGetWay::FindCandidates() const {
  const std::vector<int> wanted = WithAllStages(_data.builds);
  Candidates found;
  for (const auto& [id, sprite] : MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes)) {
    if (!Contains(wanted, sprite->ResId())) continue;

    if (sprite->IsInFog()) {
      found.inFog.push_back(sprite);
    } else {
      (GameManager::CanMsInfoOperate(sprite.Get()) ? found.usable : found.locked).push_back(sprite);
    }
  }
  // Nearest keeps the first of equal distances, so this order lets the higher ResId win a tie: of
  // 20 and 30, both at distance 4, 30 is taken.
  std::ranges::stable_sort(found.usable, std::greater(), [](const auto& sprite) { return sprite->ResId(); });
  return found;
}

void MapResGetWay::DoShow(const Candidates& candidates) const {
  const auto& [usable, inFog, locked] = candidates;
  if (usable.empty() && locked.empty() && !_data.findInFog) {
    SetFind(false);
    return DoMessage();
  }

  SetFind(true);
  const Ref<MSpriteInfo> target = !usable.empty()  ? MarkNearest(usable)
                                  : !inFog.empty() ? MarkInFog(inFog)
                                                   : MarkNearest(locked);
  SetFindSpriteId(*target);
  ViewPosition(*target);
}

Ref<MSpriteInfo> MapResGetWay::MarkInFog(Sprites inFog) const {
  // Sorted so that the cap below keeps the nearest: of 8 in the fog, the 5 closest get a marker
  // and the first becomes the target.
  std::ranges::stable_sort(inFog, {}, [](const auto& sprite) { return DistanceOf(*sprite); });
  HidePoint(PointType::Point);
  for (int i = 0; i < std::min(Count(inFog), kMostFogMarkers); ++i) addPointOut(PointType::Point, *inFog[i], 0);
  PointAtTheWayTo({{inFog.front()->RowIndex(), inFog.front()->ColIndex()}});
  return inFog.front();
}

Ref<MSpriteInfo> MapResGetWay::MarkNearest(const Sprites& sprites) const {
  // The list must not be empty, or Nearest returns null; DoFind and DoShow see to that.
  Ref<MSpriteInfo> target = Nearest(sprites);
  if (IsPlainResource(*target)) {
    addPointOut(PointType::None, *target, 0);
  } else {
    ReplacePoint(PointType::Arrow, *target, kLightDelay);
  }
  return target;
}

bool MapResGetWay::FindInScenes(const std::vector<int>& sceneIds) const {
  for (const int sceneId : sceneIds) {
    const Ref<Scene> scene = StaticDataFactory::findScene(sceneId);
    if (!scene || scene->getIsMain() != 1) continue;
    if (FindAtScene(sceneId)) return true;

    // Sub-maps come after their main scene, and only those that are in the list themselves are
    // tried.
    for (const int subMap : scene->getSubmaps()) {
      if (Contains(sceneIds, subMap) && FindAtScene(subMap)) return true;
    }
  }
  return false;
}

bool MapResGetWay::FindAtScene(int sceneId) const {
  // It has just been searched, and a new search there would come straight back.
  if (sceneId == GameManager::CurSceneID()) return false;

  for (const int id : _data.builds) {
    if (!GameManager::GetSceneModule().HasMapItem(sceneId, id, MSpriteType::MapRes)) continue;

    GetWayMoudule::Get().FindWays({.type = WayType::Res,
                                   .dataId = id,
                                   .sceneId = sceneId,
                                   .findInFog = _data.findInFog,
                                   .extraName = _data.extraName,
                                   .findResult = _data.findResult});
    // True means that a search was started, not that it found its target. It may have replaced
    // `_data`, so the loop over builds must not go on.
    return true;
  }
  return false;
}

}  // namespace Tessel
