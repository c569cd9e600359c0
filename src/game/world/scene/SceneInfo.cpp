/*
 * Binds the scene object to a progress record and takes it through loading, showing, hiding and
 * disposal. RefreshByData sets the record and the scene row on which the queries here rest.
 * GetMapData then fills the table of durabilities, which AfterCollect keeps current during play.
 * Hide has to come before Dispose, because it collects what it saves from the item lists that
 * Dispose empties.
 */
#include "game/world/scene/SceneInfo.h"

#include <algorithm>
#include "game/world/scene/MapDataReply.h"

#include "engine/base/Log.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/net/http/HttpHelper.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/Scene.h"
#include "game/transactions/CommonHelper.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/progress/SceneItemBriefInfo.h"

namespace Tessel {
namespace {

constexpr int kSilentScene = 161;

// Each item leaves the list before it is disposed, so the list shrinks even when a disposal fails.
// The loop ends at the first null that removeFirst returns.
template <class Item>
void DisposeAll(SimpleList<Ref<Item>>& items) {
  while (const Ref<Item> item = items.removeFirst()) Guarded("Disposing a map item", [&] { item->DisPose(); });
}

}  // namespace

SceneInfo::SceneInfo(Ref<PassData> passData) : _checkPlantStamp(VirtualTime::CurTime + CHECK_PLANT_GAP) {
  RefreshByData(std::move(passData));
  _activeFuncItemList.bindFrameScanHaldler({this, &SceneInfo::ScanActiveItem});
  _animItemList.bindFrameScanHaldler({this, &SceneInfo::ScanAnimItem});
}

// The record must not be null, as its scene row is read at once. Binding the same record again
// keeps the known durabilities. The comparison has to come before the move, which replaces the old
// record.
void SceneInfo::RefreshByData(Ref<PassData> passData) {
  // Sprite ids repeat from map to map.
  if (passData != _passData) _resourceSaveData.clear();

  _passData = std::move(passData);
  _scene = _passData->SceneData();
  _dataDirty = false;
}

Task<> SceneInfo::GetMapData() {
  const std::string parameters = "map_id=" + ToText(SceneId());
  const auto reply =
      co_await HttpHelper::GetGameServiceAsync("GetMapData", parameters, GameManager::SessionID(), /*hangUp=*/true);
  // A failed or empty reply leaves the durabilities as they are.
  if (!reply || !reply->success || reply->data.empty()) co_return;

  // ReadDurabilities throws for a text that is no JSON, hence the guard.
  Guarded("Reading the server's map data", [&] {
    auto records = ReadDurabilities(reply->data);
    if (!records) return Debug::LogError("The server's map data has the wrong shape", parameters);
    // Replaces the whole table, including entries that AfterCollect has written, and only once the
    // complete reply has been read.
    _resourceSaveData = std::move(*records);
  });
}

int SceneInfo::GetLeftDurabilityBySpriteIDAndResID(int spriteID, int resID) const {
  // A record wins even when its value is 0. Without one the resource counts as untouched and has
  // its full cost: at a cost of 10, a record of 4 gives 4, and no record gives 10.
  if (_resourceSaveData.contains(spriteID)) return _resourceSaveData.at(spriteID).Value;

  const Ref<MapResource> row = StaticDataFactory::findMapResource(resID);
  return row ? row->getCost() : 0;
}

void SceneInfo::AfterCollect(const MapItemNormalResource& mr) {
  // Works out the durability that will be left: 10 with a last collection of 3 stores 7. Called
  // after the lowering to 7, it would store 4.
  _resourceSaveData[mr.UniqueID()] = {mr.UniqueID(), mr.Durability() - mr.LastCollectDur()};
}

void SceneInfo::Show() {
  _curMainPlayerIndex = 0;
  Show_Sound();
}

void SceneInfo::MapLoadingOver() {
  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  map->beginImportingData();
  // Has to precede the items' AfterImportData. A further import step belongs between the begin and
  // end calls on the map, as do these and the main players.
  BeforImportData();
  for (const Ref<MapItemFunc>& item : _allFuncItemList) {
    item->AfterImportData();
    item->RefreshAnim();
  }
  for (const Ref<MapItemResource>& item : _allResourceList) item->AfterImportData();
  InitMainPlayer();
  map->endImportingData();

  if (State() == SceneState::Finish) _passData->ShowCloseHint();
}

void SceneInfo::SaveBatches() {
  for (const auto& machine : FindBuildingByType<MapItemProduceMachine>()) machine->SaveNow();
  for (const auto& machine : FindBuildingByType<MapItemExchangeMachine>()) machine->SaveNow();
  TrySaveAnimal(/*force=*/true);
}

// The save is requested by scene id alone, so the batches and the brief info have to be brought up
// to date in the record's scene beforehand.
void SceneInfo::Hide() {
  SaveBatches();
  RefreshBriefInfo();
  CommonHelper::SavePassData(SceneId());
}

void SceneInfo::RefreshBriefInfo() {
  if (!_passData->BriefInfo()) _passData->InitBriefInfo();

  SceneItemBriefInfo& brief = *_passData->BriefInfo();
  // The add methods only ever append, so without this the ids of items that are gone would stay.
  // Two buildings with id 3001 leave a single entry, and items marked invalid are left out.
  brief.Clear();
  for (const Ref<MapItemFunc>& item : _allFuncItemList) {
    if (item->Valid()) brief.AddBuilding(item->ID());
  }
  for (const Ref<MapItemResource>& item : _allResourceList) {
    if (item->Valid()) brief.AddResource(item->ID());
  }
}

// The progress record and the scene row stay bound, so SceneId and the other queries on them still
// answer until RefreshByData binds the next record.
void SceneInfo::Dispose() {
  DisposeAll(_allFuncItemList);
  DisposeAll(_allResourceList);
  _activeFuncItemList.clear();
  _animItemList.clear();
  FindModule<WorkerModule>(GameModule::Worker)->ClearAllRegularWorkers();

  // The exchange empties the member before the first DisPose, so code called from there finds no
  // half-disposed players, and changes to the member cannot disturb the loop.
  for (const Ref<MapItemMainPlayer>& player : std::exchange(_mainPlayers, {})) player->DisPose();
  _curMainPlayerIndex = 0;
  _poultryYard = nullptr;
  _ambience.Dispose_Sound();
}

void SceneInfo::Show_Sound() {
  if (SceneId() == kSilentScene) return;

  RefreshBuildingSound();
  _ambience.StartMountains();
}

void SceneInfo::RefreshBuildingSound() {
  // When the scene is shown while the map still loads, only the mountains start; the beach and the
  // machines wait for the next call.
  if (MapCommon::MapLoading) return;

  const GridIndex camera = MapCommon::GetSceneCameraGrideIndex();
  // The nearer of the edges at row 0 and column 0 counts: a camera at row 12, column 40 is 12
  // cells away.
  _ambience.RefreshBeach(*_scene, std::min(camera.Row, camera.Col));
  _allFuncItemList.scan(ScanItemRefreshSound);
}

bool SceneInfo::ScanItemRefreshSound(const Ref<MapItemFunc>& item) {
  const auto machine = item.As<MapItemProduceMachine>();
  if (machine && machine->FuncType() == MapBuildingType::CraftingGear) machine->RefreshSound();
  return true;
}

int SceneInfo::SceneId() const {
  return _passData->ID();
}

SceneState SceneInfo::State() const {
  return _passData->State();
}

void SceneInfo::SetState(SceneState state) {
  _passData->SetState(state);
}

int64_t SceneInfo::EnterTime() const {
  return _passData->EnterStamp();
}

void SceneInfo::SetEnterTime(int64_t stamp) {
  _passData->SetEnterStamp(stamp);
}

bool SceneInfo::IsMainScene() const {
  return _passData->GetSceneType() == SceneType::MainScene;
}

bool SceneInfo::IsMainSceneOrExploreScene() const {
  return IsMainScene() || _passData->GetSceneType() == SceneType::ExploreScene;
}

bool SceneInfo::IsActivitySceneOrTimeLimitScene() const {
  const SceneType type = _passData->GetSceneType();
  return type == SceneType::ActivityScene || type == SceneType::TimeLimitScene;
}

// Compares with the one id set in the options, whereas IsMainScene goes by the scene type, so a
// scene can pass that test and fail this one.
bool SceneInfo::IsDefalutMainScene() const {
  return _scene->getId() == Options::GetIntOption(OptionId::OP_MAIN_SCENE_ID);
}

Ref<ActivityInfo> SceneInfo::GetActivityInfo() const {
  return GameManager::GetActivityInfoByMapID(_scene->getId());
}

bool SceneInfo::IsFlowerScene() const {
  const Ref<ActivityInfo> activity = GetActivityInfo();
  return activity && activity->AcType() == ActivityType::Flower;
}

// Unlock points live in the progress record, not in this object, so binding another record
// switches them as well.
void SceneInfo::AddUnlockPoint(int point, int cnt) {
  _passData->AddUnlockPoint(point, cnt);
}

int SceneInfo::GetPointUnlockCnt(int point) const {
  return _passData->GetPointUnlockCnt(point);
}

std::string SceneInfo::ExportUnlockPointStr() const {
  return _passData->ExportUnlockPointStr();
}

}  // namespace Tessel
