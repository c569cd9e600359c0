/*
 * Counts progress for conditions met out on the map: clearing, opening chests, hunting, finding
 * points, entering a scene and talking. Most OnEvent methods compare a value held in UIDataModule
 * with DataID() and add one on a match. The clearing, chest and hunting conditions then check
 * whether the map still holds a target, and force completion if it does not, because the player
 * could never finish them. That verdict needs a scene whose contents are known, so missing data
 * leaves the condition open.
 */
#include "game/missions/actions/ExploringActions.h"

#include <algorithm>
#include <utility>

#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/MapResourceEx.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/staticdata/MapResourceType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/MissionCondition.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/progress/SceneItemBriefInfo.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kClearableType = 1001;
constexpr int kChestType = 1003;

// True only when the scene is known to hold neither such a resource nor `cover`, the one that turns into it.
bool HasRunOutOf(int sceneId, int type, int subType, int cover = 0) {
  const Ref<PassData> pass = GameManager::GetSceneModule().FindPassById(sceneId);
  if (!pass) return false;

  // The loaded scene answers from its live items, and the brief list is not consulted for it.
  if (const Ref<SceneInfo> scene = MissionActionBase::LoadedScene(); scene && scene->SceneId() == sceneId) {
    // While the covering resource stands, the wanted one can still appear.
    if (cover > 0 && scene->FindItemById(cover, MSpriteType::MapRes)) return false;
    return scene->FindResourceByTypeAndSubType(type, subType).empty();
  }

  // Without brief info the answer is false. With it, a list of 12 and 55 and a cover of 55 means
  // not run out, while an empty list means run out.
  return pass->BriefInfo() && std::ranges::none_of(pass->BriefInfo()->resourceList, [&](int id) {
           const Ref<MapResource> row = StaticDataFactory::findMapResource(id);
           return id == cover || (row && row->getType() == type && row->getSubType() == subType);
         });
}

}  // namespace

MissionActionClear::MissionActionClear(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_MAP_CLEAR_RESOURCE, Tips::General, WayType::SubType}) {
}

void MissionActionClear::OnEvent() {
  if (GameManager::GetUIDataModule().ClearResourceSubType == DataID()) AddCnt();
  // Runs after the count, since the resource just cleared may have been the last one; a condition
  // that this count completed is skipped by the check.
  CheckAreadyComplete();
}

void MissionActionClear::CheckAreadyComplete() {
  if (IsComplete() || !HasRunOutOf(SceneId(), kClearableType, DataID())) return;

  ForceComplete(IsInLoadedScene()
                    ? "Clear类型任务， 目标地图上找不到对应SubType的物件，强制置为完成，条件ID={0},subType={1}"
                    : "Clear类型任务，目标地图上找不到对应SubType的物件，强制置为完成，条件ID={0},subType={1}");
}

MissionActionOpenChest::MissionActionOpenChest(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_MAP_OPEN_BOX, Tips::General, WayType::SubType}) {}

void MissionActionOpenChest::OnEvent() {
  if (GameManager::GetUIDataModule().ClearBoxSubType == DataID()) AddCnt();
  CheckAreadyComplete();
}

void MissionActionOpenChest::CheckAreadyComplete() {
  if (IsComplete()) return;

  // The resource that turns into this chest. It counts as a chest still to come, so a covered
  // chest does not force completion.
  const int cover = MapResourceAddEx::GetResourceCanClearTypeAndSubType(kChestType, DataID());
  if (!HasRunOutOf(SceneId(), kChestType, DataID(), cover)) return;

  ForceComplete("OpenChest类型任务， 目标地图上找不到对应SubType的物件，强制置为完成，条件ID={0},subType={1}");
}

// Listens to the same event as MissionActionClear but compares the tag of the cleared resource
// instead of its sub type.
MissionActionClearTag::MissionActionClearTag(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_MAP_CLEAR_RESOURCE, Tips::General, WayType::Sprite}) {}

int MissionActionClearTag::TagNumber(std::string_view tag) {
  if (!tag.starts_with('m') && !tag.starts_with('c')) return 0;
  // Cuts at the first semicolon, then drops the letter: "m12;a" becomes "m12", then "12", then 12.
  // Without a semicolon the whole tag is used. The test above ensures that there is a first
  // character to drop.
  return ParseInt(tag.substr(0, tag.find(';')).substr(1));
}

void MissionActionClearTag::OnEvent() {
  if (TagNumber(GameManager::GetUIDataModule().ClearResourceTag) == DataID()) AddCnt();
  CheckAreadyComplete();
}

void MissionActionClearTag::CheckAreadyComplete() {
  if (IsComplete() || !IsInLoadedScene() || !LoadedScene()->GetPassData()) return;

  for (const auto& [saveKey, record] : LoadedScene()->GetPassData()->AllSaveMapItemData()) {
    // One record that is not Invild and carries the number keeps the condition open, whether its
    // letter is m or c.
    if (record && record->State() != MapItemState::Invild && TagNumber(record->SaveTag()) == DataID()) return;
  }
  ForceComplete(
      "ClearTag类型任务， "
      "目标地图上找不到对应Tag的物件，强制置为完成，条件ID={0},请检查地图上是否有Tag为m{1}或c{2}开头的物件");
}

bool MissionActionClearTag::TryFind(bool findInFog) {
  // All sprites are tried for m before any for c, so an m sprite wins even if a matching c sprite
  // stands earlier in the list.
  for (const char letter : {'m', 'c'}) {
    for (const Ref<MSpriteInfo>& sprite : MapHelper::GetAllHasTagSprites()) {
      if (!sprite->Tag().starts_with(letter) || TagNumber(sprite->Tag()) != HintID()) continue;
      // The first match decides; if no way to it is found, no other sprite is tried.
      return FindWay(WayType::Sprite, sprite->SpriteId(), findInFog);
    }
  }
  return MissionActionBase::TryFind(findInFog);
}

MissionActionHunt::MissionActionHunt(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_HUNTING_OVER, Tips::Building, WayType::Building}) {}

void MissionActionHunt::OnEvent() {
  if (GameManager::GetUIDataModule().HuntingResID == DataID()) AddCnt();
  CheckAreadyComplete();
}

void MissionActionHunt::CheckAreadyComplete() {
  // Judged only in the condition's own loaded scene, where the absence of a hunt building for this
  // target is certain.
  if (IsComplete() || !IsInLoadedScene() || LoadedScene()->FindHuntBuildingByTargetId(DataID())) return;

  ForceComplete("Hunt类型任务， 目标地图上找不到对应ID的hunt建筑，强制置为完成，条件ID={0},hunt建筑ID={1}");
}

MissionActionFind::MissionActionFind(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_UNLOCK_MAP_POINT, Tips::Item, WayType::Tag}) {}

void MissionActionFind::CheckAreadyComplete() {
  if (IsComplete() || !IsInLoadedScene()) return;

  const int unlocked = LoadedScene()->GetPointUnlockCnt(DataID());
  // Takes over points unlocked before the mission came, and only ever raises the count.
  if (CurCnt() < unlocked) ChangeCurCnt(unlocked);

  const GameWorld& world = GameWorld::GetIns();
  // The second count needs the map's data, which may not be there yet.
  if (IsComplete() || !world.MapData()) return;

  const auto isClear = [&](const Ref<MFuncPoint>& point) { return !world.IsFog(point->RowIndex(), point->ColIndex()); };
  // Counts the points with this ID whose cell is out of the fog: with three on the map and one
  // still covered, 2 is passed.
  ChangeCurCnt(std::ranges::count_if(world.MapData()->FindFuncPointListByConfigId(DataID()), isClear));
}

MissionActionUnlockMap::MissionActionUnlockMap(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_MAP_LOADING_OVER, Tips::Plain, WayType::Building}) {}

void MissionActionUnlockMap::OnEvent() {
  // The target is a scene, and it counts when a map has finished loading and that scene is the
  // current one.
  if (GameManager::CurSceneID() == DataID()) AddCnt();
}

// The row may name a building that leads there.
bool MissionActionUnlockMap::TryFind(bool /*findInFog*/) {
  // Without a hint the player is shown the map button instead. Both ways search in the fog,
  // whatever the caller asked for.
  if (_missionCondition->getHintID() != 0) return MissionActionBase::TryFind(/*findInFog=*/true);
  return FindWayIn(DataID(), WayType::MainUI, PointOutTarget::kMapButton, /*findInFog=*/true);
}

MissionActionTalk::MissionActionTalk(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_CLICK_MISSION_PAOPAO, Tips::Building, WayType::NPC}) {}

void MissionActionTalk::OnEvent() {
  if (GameManager::GetUIDataModule().ClickMissionPaoPaoID == DataID()) AddCnt();
}

void MissionActionTalk::RefreshBubble() const {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  if (!scene) return;
  // The character is found by a tag built from the ID, such as "talk7" for 7. If the scene has no
  // such character, nothing is refreshed.
  if (const auto character = scene->FindNPCByTag("talk" + ToText(DataID()))) character->RefreshMissionPaoPaoUI();
}

}  // namespace Tessel
