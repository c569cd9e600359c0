/*
 * Connects the scene module to the game's events and carries out what they ask of the loaded
 * scene. RegisterListeners sets up two kinds of route: some events reach a handler of this class
 * with their tag, others go straight to an operation of SceneInfo. MapLoadingOver runs once a map
 * is up and sends out unlock events for what the records lack, which come back through
 * UnlockMapPoint. The pointer shown on the map is a small state machine: DispatchPointOutStart
 * arms it and OnClickScreen ends it.
 */
#include "game/world/scene/SceneModule.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "game/events/partner/MapItemPartnerAnimal.h"
#include "game/events/partner/PartnerManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/BgMusicModule.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/buildings/MapItemCollectHouse.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/sdk/analytics/BI.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

// The tap that has asked for a pointer must not remove it.
constexpr int kPointerGraceTime = 100;

std::vector<Ref<MFuncPoint>> PointsOfType(MFuncType type) {
  std::vector<Ref<MFuncPoint>> points;
  GameWorld::GetIns().SetPointsToListByType(type, points);
  return points;
}

// Counts the points with that config ID whose cells are clear of fog. Without map data the count
// is 0, which makes the callers below find nothing new.
int CountCellsOutOfFog(int configId) {
  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  if (!map) return 0;

  return static_cast<int>(std::ranges::count_if(map->FindFuncPointListByConfigId(configId), [](const auto& point) {
    return !GameWorld::GetIns().IsFog(point->RowIndex(), point->ColIndex());
  }));
}

}  // namespace

void SceneModule::RegisterListeners() {
  // Narrows the 64-bit tag to the int that the handlers take: a mission ID, a sprite ID or a
  // config ID, depending on the event. Handlers that need no tag still have to accept it.
  const auto listen = [this](int dataId, auto handler) {
    RegisterDataListener(dataId, {this, [this, handler](int, int64_t tag, IShareableData*) {
                                    (this->*handler)(static_cast<int>(tag));
                                  }});
  };
  // For operations without arguments; the tag is dropped. The scene is looked up when the event
  // arrives, not at registration, so an event without a scene does nothing.
  const auto forward = [this](int dataId, void (SceneInfo::*operation)()) {
    RegisterDataListener(dataId, {this, [this, operation](int, int64_t, IShareableData*) {
                                    if (_curSceneInfo) (*_curSceneInfo.*operation)();
                                  }});
  };

  listen(GameEvents::EVENT_MISSION_NEW_MISSION, &SceneModule::OnAddMission);
  listen(GameEvents::EVENT_MISSION_STATE_CHANGE, &SceneModule::OnMissionStateChange);
  listen(GameEvents::EVENT_OPERA_NPC_LOAD, &SceneModule::OnOperaNpcLoad);
  listen(GameEvents::EVENT_BUILD_MOVE_COMPLETE, &SceneModule::BuildComplete);
  listen(GameEvents::EVENT_UNLOCK_MAP_POINT, &SceneModule::UnlockMapPoint);
  listen(GameEvents::EVENT_FUNCTION_OPEN, &SceneModule::OnFunOpen);
  listen(GameEvents::EVENT_CLICK_SCREEN, &SceneModule::OnClickScreen);

  forward(GameEvents::EVENT_OPERA_CHANGE_OBJECT, &SceneInfo::OperaChangeObj);
  forward(GameEvents::EVENT_OPERA_CHANGE_OBJECT_TIGGER, &SceneInfo::OperaChangeObjTigger);
  forward(GameEvents::EVENT_ORDER_BOARD_STATUS, &SceneInfo::RefreshOrderBoard);
  forward(GameEvents::EVENT_ORDER_BOARD_PIGEON_STATUS, &SceneInfo::RefreshOrderBoardPg);
  forward(GameEvents::EVENT_UPDATE_ITEM, &SceneInfo::RefreshPaoPao);
  forward(GameEvents::EVENT_STORY_STATE_CHANGE, &SceneInfo::RefreshHuaChuan);
  forward(GameEvents::EVENT_STORY_OVER, &SceneInfo::OnStoryOver);

  listen(GameEvents::EVENT_NEWHAND_BEGIN, &SceneModule::OnNewHandBegin);
  listen(GameEvents::EVENT_NEWHAND_SHOW, &SceneModule::OnNewHandShow);
  // Both hide events lead to the same handler, so it has to cope with being called for either one.
  listen(GameEvents::EVENT_NEWHAND_HIDE_UI, &SceneModule::OnNewHandHide);
  listen(GameEvents::EVENT_NEWHAND_HIDE, &SceneModule::OnNewHandHide);
}

void SceneModule::OnAddMission(int missionId) {
  for (const Ref<PassData>& pass : _passDataList) {
    const Scene& scene = *pass->SceneData();
    // The first value of the open condition selects its kind, and the second is a mission ID only
    // for this kind. The kind must therefore be tested first.
    if (static_cast<SceneOpenKind>(scene.getOpenCon(0)) != SceneOpenKind::HasMission) continue;
    if (scene.getOpenCon(1) != missionId) continue;

    // The loop goes on after a match, because one mission may open several scenes.
    pass->SetState(SceneState::Open);
    BI::Instance().TraceUserInfo(BIUserInfoType::MaxMap, pass->ID());
  }
}

void SceneModule::OnMissionStateChange(int missionId) {
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(missionId);
  // Other state changes are ignored; the tips on resources are refreshed only when a reward has
  // been claimed.
  if (mission && mission->State() == MissionState::Claimed) _curSceneInfo->RefreshResourePhyTip();
}

void SceneModule::OnOperaNpcLoad(int /*tag*/) {
  _curSceneInfo->AddStoryNpc(GameManager::GetUIDataModule().StoryLoadObject);
}

void SceneModule::BuildComplete(int spriteId) {
  // The result is null both when the sprite ID is unknown and when the item is not a building, and
  // the event is then dropped.
  const auto building = _curSceneInfo->FindItemByUniqueID(spriteId, MSpriteType::Building).As<MapItemBuilding>();
  if (building) building->asyncEndEditing();
}

void SceneModule::UnlockMapPoint(int configId) {
  // Only the difference is added. With 5 cells clear and 3 already recorded, 2 are added; when the
  // record has caught up, the result is 0 and a repeated event adds nothing.
  const int newlyUnlocked = CountCellsOutOfFog(configId) - _curSceneInfo->GetPointUnlockCnt(configId);
  if (newlyUnlocked > 0) _curSceneInfo->AddUnlockPoint(configId, newlyUnlocked);
  // Runs even when nothing new was found.
  MapItemHelper::SaveUnlockPoint();
}

void SceneModule::OnFunOpen(int functionId) {
  if (static_cast<FunctionType>(functionId) != FunctionType::Music) return;
  // The event alone is not enough: the music is added only if the function also reports itself
  // open.
  if (!GameManager::GetFunctionOpen(FunctionType::Music)) return;

  FindModule<BgMusicModule>(GameModule::BgMusic)->AddPlayMusic(_curSceneInfo->SceneData()->getBgmMusic());
}

void SceneModule::MapLoadingOver() {
  // Also restarts the countdown of the regular check if the data has been loaded, so the next one
  // is a full gap away.
  CheckStates();
  _curSceneInfo->MapLoadingOver();
  SceneTipsManager::SetPosDirty(/*rightNow=*/false);

  // Catches up on the triggers whose unlocking was never saved.
  for (const Ref<MFuncPoint>& point : PointsOfType(MFuncType::FuncTrigger)) {
    // A record equal to or above the number of clear cells needs no event. This is the same
    // comparison that UnlockMapPoint makes when the event arrives.
    if (_curSceneInfo->GetPointUnlockCnt(point->ConfigId) >= CountCellsOutOfFog(point->ConfigId)) continue;

    // Set before the broadcast, so that a listener can read the config ID from the UI module as
    // well as from the tag.
    GameManager::GetUIDataModule().UnlockMapPoint = point->ConfigId;
    BroadcastData(GameEvents::EVENT_UNLOCK_MAP_POINT, point->ConfigId);
  }
}

void SceneModule::DispatchPointOutStart(PointType type, int64_t delay) {
  GameManager::AddGMLog(Format("开始跳转{0},delay={1}", type, delay));
  // Other pointer types are logged but never armed, so a tap does not remove them. The delay is
  // used for the log only.
  if (type != PointType::OnlyLight && type != PointType::Arrow) return;

  _tiaoZhuanType = type;
  _isShowTiaoZhuan = true;
  // If the pointer appears at time 5000, taps up to and including 5100 are ignored, and one at
  // 5101 removes it.
  _startTiaoZhuanStamp = VirtualTime::CurTime + kPointerGraceTime;
}

void SceneModule::OnClickScreen(int /*tag*/) {
  // A tap during a story leaves the pointer armed, so a later tap can still remove it.
  if (!_isShowTiaoZhuan || _startTiaoZhuanStamp >= VirtualTime::CurTime || MapHelper::GetStoryIsPlaying()) return;

  GameManager::AddGMLog("点击屏幕关闭跳转");
  // Cleared whether or not there is a map view, so the pointer cannot be hidden a second time.
  _isShowTiaoZhuan = false;
  if (const Handle<MMapView> view = GameWorld::GetIns().Map()) view->HideOnePoint(_tiaoZhuanType);
}

bool SceneModule::CurIsBombing() const {
  return _curSceneInfo && _curSceneInfo->CurIsBombing();
}

Vec3 SceneModule::GetCollectionHousePos() const {
  // A collectible may still be in flight when the world is left.
  if (!_curSceneInfo || !MapCommon::GetSceneCamera()) return GameManager::GetUIDataModule().BagPos;

  // Takes the first collection house. If there is none, the empty result passes through the cast,
  // and the bag's position is used, as it is for a house still in fog.
  const auto house =
      ElementOr(_curSceneInfo->FindBuildingByType(MapBuildingType::CollectHouse), 0).As<MapItemCollectHouse>();
  if (!house || house->MsInfo()->IsInFog()) return GameManager::GetUIDataModule().BagPos;

  return MapUtils::MapWorldPos2UIWorldPos(house->MidPos());
}

void SceneModule::ArrivedTargetInStory(int spriteId, int row, int col) {
  if (!_curSceneInfo->IsMainScene()) return;

  const Ref<MapItemBase> item = _curSceneInfo->FindItemByUniqueID(spriteId, MSpriteType::Building);
  // If nothing was found, both casts give null and the item is not touched. Partner animals and
  // players are both looked up as Building sprites here.
  if (item.As<MapItemPartnerAnimal>()) {
    PartnerManager::Instance().PausePartner(item->ID());
  } else if (item.As<MapItemMainPlayer>()) {
    MapCommon::MarkPlayerPos(item->MsInfo()->ResId(), row, col);
  }
}

// Covers two sources of sound: the audio triggers placed on the map, and whatever the scene object
// mutes itself. Without map data neither is changed.
void SceneModule::SetSceneSoundMute(bool mute) {
  if (!GameWorld::GetIns().MapData()) return;

  for (const Ref<MFuncPoint>& point : PointsOfType(MFuncType::AudioTrigger)) {
    // A point may have no node at present, or a node without an audio source; either is skipped.
    const Handle<Node> pin = point->Display().GetNode();
    if (AudioSource* source = pin ? pin->FindComponent<AudioSource>() : nullptr) source->SetMute(mute);
  }
  _curSceneInfo->SetSceneSoundMute(mute);
}

}  // namespace Tessel
