/*
 * Runs the scene frame by frame and takes items out of it. Removal has two steps: the Del methods
 * mark an item invalid, and a later scan passes it to ScanItem, which records the loss, removes
 * the sprite and disposes of the item. DoFrameUpdate drives the active items, the removal, the
 * main players, the animations and the pending animal saves in that order. The scan callbacks read
 * the time from frameTime and frameDelta, which must be set first.
 */
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/MMapInfo.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/orders/board/MapItemOrderBoard.h"
#include "game/production/animals/MapItemPoultry.h"
#include "game/production/animals/MapItemPoultryYard.h"
#include "game/staticdata/MapResourceType.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

// Other resources stay away by their durability, which the server keeps.
bool IsRemovalRecorded(const Ref<MapItemBase>& item) {
  const auto resource = item.As<MapItemResource>();
  return resource ? resource->ResourceType() == MapResourceType::Box : static_cast<bool>(item.As<MapItemFunc>());
}

// Those whose comings and goings an empty poultry yard shows.
bool IsBird(const Ref<MapItemBase>& item) {
  const auto building = item.As<MapItemFunc>();
  return building && (building->BuildingType() == MapBuildingType::Birds || item.As<MapItemPoultry>());
}

}  // namespace

void SceneInfo::DoFrameUpdate(int64_t currentTime, int delta) {
  frameTime = currentTime;
  frameDelta = delta;
  _ambience.CheckSound(*_scene, delta);
  // Sound goes on during loading, but items are neither updated nor removed.
  if (ModuleConst::Isloading) return;

  _activeFuncItemList.frameScan();
  CheckAndDel();
  // The count is read again on each turn and the reference is copied, so an update may change the
  // player list without destroying the player being updated.
  for (int i = 0; i < Count(_mainPlayers); ++i) Ref(_mainPlayers[i])->onFrameUpdate(currentTime, delta);
  _animItemList.frameScan();
  TrySaveAnimal(/*force=*/false);
}

bool SceneInfo::ScanActiveItem(const Ref<MapItemFunc>& item) {
  // Returning false takes the item off the active list; it stays in the scene.
  if (!item->Valid() || !item->FrameActive()) return false;

  item->onFrameUpdate(frameTime, frameDelta);
  return true;
}

bool SceneInfo::ScanAnimItem(const Ref<MapItemBase>& item) {
  const MapItemState state = item->State();
  // The state is tested before the update, so an item whose animation ends in this frame leaves
  // the list at the next scan.
  if (state != MapItemState::Appear && state != MapItemState::Disapear && state != MapItemState::RewardAnim)
    return false;

  item->onFrameUpdate(frameTime, frameDelta);
  return true;
}

void SceneInfo::CheckAndDel() {
  if (!_dataDirty) return;

  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  if (map) map->beginImportingData();
  // Cleared before the scans, so that a removal which sets the flag again is handled in the next
  // frame and not lost.
  _dataDirty = false;
  _allFuncItemList.scan([this](const Ref<MapItemFunc>& item) { return ScanItem(item); });
  _allResourceList.scan([this](const Ref<MapItemResource>& item) { return ScanItem(item); });
  if (map) map->endImportingData();
}

// Whether the item stays; one that does not is taken off the map.
bool SceneInfo::ScanItem(const Ref<MapItemBase>& item) {
  if (item->Valid()) return true;

  if (IsBird(item)) RefreshPoultryYard();
  if (IsRemovalRecorded(item)) _passData->AddDelFunItem(item->UniqueID());
  // The sprite is removed before DisPose, while the item is still intact.
  if (!item->IsStoryItem()) GameWorld::GetIns().RemoteSprite(item->MsInfo());
  item->DisPose();
  // DelMapBuilding clears this too, but a call to PoultryYard() before the scan can find the
  // invalid yard again and cache it.
  if (item == _poultryYard) _poultryYard = nullptr;
  return false;
}

bool SceneInfo::DelMapBuilding(const Ref<MapItemBuilding>& build, bool rightNow) {
  build->setValid(false);
  if (build == _poultryYard) _poultryYard = nullptr;
  // The immediate scan drops every invalid building, not just this one. Otherwise the item waits
  // for CheckAndDel, which acts once _dataDirty is set.
  if (rightNow) _allFuncItemList.scan([this](const Ref<MapItemFunc>& item) { return ScanItem(item); });
  return true;
}

bool SceneInfo::DelMapResource(const Ref<MapItemResource>& resource) {
  resource->setValid(false);
  return true;
}

void SceneInfo::DelAllBuilding() {
  for (const Ref<MapItemFunc>& item : _allFuncItemList) {
    // NPCs of the main player class are spared along with the players themselves.
    if (!item.As<MapItemMainPlayer>() && !item.As<MapItemOrderBoard>()) item->setValid(false);
  }
}

void SceneInfo::RemoveResBySpriteID(int id) {
  Debug::Log("尝试删除资源！！id==" + ToText(id));
  const Ref<MapItemBase> resource = FindItemByUniqueID(id, MSpriteType::MapRes);
  if (!resource) return;

  Debug::Log("删除资源成功！！id==" + ToText(id));
  resource->setValid(false);
}

void SceneInfo::RemoveFromDisappearList(const Ref<MapItemBase>& mb) {
  // Matches by unique id and just ends the animation updates; the item is neither marked invalid
  // nor disposed of.
  _animItemList.scan([&mb](const Ref<MapItemBase>& item) { return item->UniqueID() != mb->UniqueID(); });
}

}  // namespace Tessel
