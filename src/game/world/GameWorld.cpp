/*
 * Owns the running map: its model, view, loader, input and camera control. LoadMap and ChangeMap
 * look up a scene and start a MapLoader for it. BeginMap and OnMapDataHandlOver enclose the
 * reading of the data: the first clears the old map and hands out an empty model, the second puts
 * the filled model into the view and binds the ruler, editors and camera to it. The view is reused
 * from map to map, until dispose destroys it.
 */
#include "game/world/GameWorld.h"

#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/BgMusicModule.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/editor/MEditorObject.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/overlays/MapGridRuler.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/input/GameWorldInput.h"
#include "game/world/loading/MapLoader.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// The next load starts with the boot's three stages full.
void ResetLoadingBar() {
  UIDataModule& ui = GameManager::GetUIDataModule();
  ui.ClearState();
  for (const Ref<LoadingInfo>& step : LoadingInfo::CreateSteps()) {
    if (step->State() != LoadingState::Map) step->SetProgress(1);
    ui.InsertState(step);
  }
}

}  // namespace

GameWorld& GameWorld::GetIns() {
  // Created at the first call and kept until the program exits; dispose empties it, and init can
  // then set it up again.
  static GameWorld world;
  return world;
}

void GameWorld::init() {
  if (_inited) return;
  _inited = true;

  _currEdi = AddEditorObject();
  MapCommon::CloudActive = true;

  // dispose leaves the input and the ruler in place, so a later init finds them and must not
  // create or register them twice.
  if (!_mapInput) {
    _mapInput = MakeRef<GameWorldInput>();
    _mapInput->setEventNotify({this, &GameWorld::_onInputEvent});
    _mapInput->init();
  }
  if (!_gridRuler) {
    _gridRuler = MakeRef<MapGridRuler>();
    _gridRuler->GridAsst()->SetVisible(false);
  }
}

void GameWorld::dispose() {
  ResetLoadingBar();
  _inited = false;
  _loader = nullptr;

  if (_mapInfo) _mapInfo->dispose();
  _mapInfo = nullptr;
  if (_mapView) Guarded("Destroying the map view", [this] { _mapView->GetNode().DestroyNow(); });
  _mapView = nullptr;

  if (_camCtrl) _camCtrl->Dispose();
  // Being null again makes BindCamera set the control up afresh for the next map.
  _camCtrl = nullptr;

  for (const Ref<MEditorObject>& editor : list_editObjs) editor->disposeView();
  list_editObjs.clear();
  _currEdi = nullptr;
  _isEdittingObj = false;
}

void GameWorld::LoadMap(int sceneId) {
  const Ref<Scene> scene = StaticDataFactory::findScene(sceneId);
  if (!scene) return Debug::LogError("请检查地图配置文件，Sceneid={" + ToText(sceneId) + "} 不存在！");

  _doLoadMap(scene);
}

void GameWorld::ChangeMap(int sceneId) {
  const Ref<Scene> scene = StaticDataFactory::findScene(sceneId);
  if (!scene) return Debug::LogError("请检查地图配置文件，Sceneid={sceneId} 不存在！");

  // Comes before the test for the same scene in _doLoadMap, so it also happens when the map asked
  // for is already the current one.
  FindModule<BgMusicModule>(GameModule::BgMusic)->AddPlayMusic(0);
  _doLoadMap(scene);
}

void GameWorld::_doLoadMap(const Ref<Scene>& scene) {
  // The scene is recorded before its loader starts, so a repeated request is ignored even while
  // the map is still loading.
  if (MapMoudle::Get().CurrSceneData() == scene) return;

  MapMoudle::Get().SetCurrSceneData(scene);
  _loader = MakeRef<MapLoader>(*this, scene);
  _loader->Start();
}

// Clears the old map away and gives the empty model that the new one is read into.
Ref<MMapInfo> GameWorld::BeginMap(const std::string& mapName) {
  // A load that never finished has left a model that no view will dispose.
  if (_mapInfo && !(_mapView && _mapView->Data() == _mapInfo)) _mapInfo->dispose();
  // The view drops its data and is hidden but not destroyed, as OnMapDataHandlOver fills the same
  // one again.
  if (_mapView) {
    _mapView->DisposeData();
    _mapView->GetNode().SetActive(false);
  }
  MapMoudle::Get().ClearAllHideObjes();

  _mapInfo = MakeRef<MMapInfo>(mapName);
  _mapInfo->beginImportingData();
  // Stays on until OnMapDataHandlOver has filled the view; the list is emptied so that nothing
  // from the last map is carried over.
  MapHelper::BeginCheck = true;
  MapHelper::NeedcheckRender.clear();
  return _mapInfo;
}

void GameWorld::OnMapDataHandlOver() {
  if (_mapView) {
    _mapView->loadMapData(*_mapInfo);
  } else {
    _mapView = MapHelper::createMapView(*_mapInfo);
    // Registered only when the view is created; doing it for each map would report an unlock
    // several times, because the view outlives the map.
    _mapView->RegNotifyUnlock({this, &GameWorld::OnUnLockPoint});
  }
  MapHelper::BeginCheck = false;
  _mapInfo->endImportingData();

  _mapView->setCurrentLayer(_mapInfo->MainLayerIndex());
  _gridRuler->bindMap(_mapView.Get());
  for (const Ref<MEditorObject>& editor : list_editObjs) editor->bindMap(_mapInfo.Get());

  // Has to come before BindCamera, which takes the scene camera and the view data from MapCommon.
  MapCommon::InitSceneCamera(Camera::Main().Get());
  MapCommon::BindGridData(_mapInfo->LogicGrid().Get());
  // An instance counts as a user of its template only once it has been active.
  _mapView->GetNode().SetActive(true);
  // Waits until the new view is active; any earlier, templates that this map shares with the last
  // could count as unused and be dropped.
  GameObjectManager::GetIns().UnloadAllUnNeed();

  BindCamera();
  if (const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo()) scene->Show();
}

void GameWorld::BindCamera() {
  // The control is set up and bound once, while the view size below is set again for each map.
  if (!_camCtrl) {
    _camCtrl = &CameraControl::GetIns();
    _camCtrl->Init(*_mapInput);
    _camCtrl->BindCamera(MapCommon::GetSceneCamera().Get());
  }

  const Vec4 view = MapCommon::GetViewData();
  _camCtrl->SetViewSize(
      {view.x, view.y, view.z, view.w, MMapConst::MinOrthographicSize, MMapConst::MaxOrthographicSize});
}

void GameWorld::OnUnLockPoint(MFuncPoint& point) {
  // Stored before the broadcast, so listeners that read it from the module already find the new
  // point.
  GameManager::GetUIDataModule().UnlockMapPoint = point.ConfigId;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_UNLOCK_MAP_POINT, point.ConfigId);
  BI::Instance().TraceEvent(BIEvent::kExplorationedge, BI::MapInfo({{BIKey::kFuncId, point.ConfigId}}));
}

void GameWorld::onFrame(int64_t time, int delta) {
  if (_mapView) _mapView->onFrame(time, delta);
  // The local reference keeps the loader alive through the call, even if _loader is replaced or
  // cleared meanwhile.
  if (const Ref<MapLoader> loader = _loader) loader->FrameCheckNeedLoadList();
  ShowCursorCell();
  SelectAllBombReses();
}

void GameWorld::OnLateUpdate() {
  if (!MapCommon::CropsActive) _cropStrokeAt.reset();
  if (_mapInput) _mapInput->onLate(VirtualTime::CurTime, VirtualTime::Delta);
  // Updated after the input has run, so during onLate it still holds the position from the frame
  // before.
  _pointerBefore = Input::PointerPosition();
  if (_camCtrl) _camCtrl->OnLateUpdate();
}

Ref<MMapInfo> GameWorld::MapData() const {
  // Prefers the model that the view shows; while the view has none, as during a first load, it
  // gives the one being read, which may be null before any load.
  return _mapView && _mapView->Data() ? _mapView->Data() : _mapInfo;
}

}  // namespace Tessel
