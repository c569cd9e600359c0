/*
 * The stage in which the player is in the world: it sets up the map, its panels and the heartbeat
 * on entering and takes them down on leaving. Each frame it first turns the raw touch state into
 * screen events, then drives GameWorld, the popups and the guides. It also saves on quitting and
 * fetches the server's time anew on resuming. Leaving depends on its order, since the scene has to
 * be hidden and disposed before the modules and data behind it are cleared.
 */
#include "game/world/WorldStage.h"

#include <algorithm>

#include "engine/device/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/stages/GameStageFactory.h"
#include "game/debug/GMFuncClass.h"
#include "game/framework/core/TesselConst.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapCommon.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/net/NetManager.h"
#include "game/net/connection/SaveTaskNewNew.h"
#include "game/net/http/HttpResponse.h"
#include "game/net/login/PlayerModule.h"
#include "game/net/platform/PlatformManager.h"
#include "game/shop/payment/BankPay.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

// Constructing this static object registers the stage under its name, so nothing here has to call
// it.
const StageRegistration<WorldStage> kRegistration(StageConst::STAGE_WORLD);

// In the unit of the frame's time stamp, against which it is compared.
constexpr int kIdleTime = 5000;
// Touching a widget on this layer leaves the open tips alone.
constexpr int kTipLayer = 14;

void Broadcast(int dataId) {
  TesselGame::GetDataDispatcher().BroadcastData(dataId);
}

void ReportTouch() {
  std::vector<Handle<Node>> hits = EventSystem::RaycastAll(Input::PointerPosition());
  // True for an empty list too, so a touch that hits nothing also closes the tips.
  if (std::ranges::none_of(hits, [](const Handle<Node>& hit) { return hit->Layer() == kTipLayer; })) {
    // Stored before the broadcast, so listeners can see what was touched and spare their own tip.
    GameManager::GetUIDataModule().RaycastResultList = std::move(hits);
    Broadcast(GameEvents::EVENT_CLOSE_TIP_UI);
  }
  Broadcast(GameEvents::EVENT_TOUCH_SCREEN);
}

// 0 for anything but an object with a time stamp.
int64_t ReadServerTime(const std::string& json) {
  try {
    return JsonParser(json).Decode()->GetAttributeLong("ts");
  } catch (const JsonSyntaxError&) {
    return 0;
  }
}

void SaveBeforeQuit() {
  // Expects a current scene.
  SceneInfo& scene = *GameManager::GetSceneModule().CurSceneInfo();
  scene.SaveBatches();
  for (const Ref<MapItemMainPlayer>& player : scene.AllMainPlayer()) player->TrySaveMoveTarget(/*force=*/true);
}

}  // namespace

void WorldStage::OnEnterStage() {
  _isPressing = false;
  GameWorld::GetIns().init();
  // Leaving the stage has removed them.
  MapMoudle::Get().InitMapLights();

  for (const UIPanel panel : {UIPanel::Main, UIPanel::MapUI, UIPanel::FlyItemUIPanel}) {
    UICollection::GetIns().OpenUI(panel, /*anim=*/false);
  }
  // The panels are open before loading starts, so they are there when the map reports its end.
  GameWorld::GetIns().LoadMap(GameManager::GetSceneModule().CurSceneInfo()->SceneId());
  NetManager::StartHeartBeat();
  BankPay::CompleteUnfinishedOrders();
  // OnLeaveStage unregisters with the same pair of object and method; the two must stay alike.
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_SHOW_OR_HIDE_UI,
                                                       {this, &WorldStage::ShowOrHideUI});
}

void WorldStage::OnLeaveStage() {
  // What the player did goes to the server after the next login. What taking the world down saves is dropped: its
  // follow-ups, such as the tutorial's reaction to a machine that finishes now, can no longer run, and the next login
  // works it out again from the save.
  SaveTaskNewNew::KeepUnconfirmed();
  // An object that is still in hand belongs to no layer, so it would outlive its map and turn up on the next.
  UICollection::GetIns().CloseUI(UIPanel::BuildPlace, /*anim=*/false);

  ModuleConst::Isloading = true;
  // Fetched before ClearAllData further down, and held by this reference until the method ends.
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  scene->Hide();
  scene->Dispose();
  SceneTipsManager::ClearAllTips();
  MapCommon::MarkPlayerDispose();

  MapMoudle::Get().Dispose();
  GameManager::GetPlayerModule().Dispose();
  PopTaskManager::ClearAll();
  TransactionManagerNew::ClearAll();
  GameManager::ClearAllData();

  TesselGame::GetDataDispatcher().UnregisterDataListener(GameEvents::EVENT_SHOW_OR_HIDE_UI,
                                                         {this, &WorldStage::ShowOrHideUI});
  // The world goes after the scene and the modules, whose own clearing may still reach for the
  // map.
  GameWorld::GetIns().dispose();
  NetManager::StopHeartBeat();

  UICollection& ui = UICollection::GetIns();
  // Loading opens before the rest is hidden, so the player does not see a bare screen in between.
  ui.OpenUI(UIPanel::Loading, /*anim=*/false);
  ui.HideAllUI(UIPanel::Loading);
  ui.CloseUI(UIPanel::MapUI, /*anim=*/false);
  ui.CloseUI(UIPanel::FlyItemUIPanel, /*anim=*/false);
}

void WorldStage::OnDispose() {
  // After OnLeaveStage this is a second call, so GameWorld::dispose has to bear being repeated.
  GameWorld::GetIns().dispose();
}

void WorldStage::OnFrameUpdate(int64_t time, int delta) {
  // First in the frame, so the world already sees what the touch events have changed.
  checkTouchTipUI(time);
  GameWorld::GetIns().onFrame(time, delta);
  PopTaskManager::OnFrameUpdate(time, delta);
  NewHandManager::OnFrameUpdate(delta);
  AssistGuideManager::DoFrameUpdate(time, delta);
}

void WorldStage::DoLateUpdate() {
  BaseStage::DoLateUpdate();
  GameWorld::GetIns().OnLateUpdate();
}

void WorldStage::OnApplicationEvent(std::string_view appevent) {
  BaseStage::OnApplicationEvent(appevent);
  // Not awaited: the answer arrives in some later frame.
  if (appevent == TesselConst::APP_RESUME_EVENT) Spawn(this, TryResetServerTime());
  if (appevent == TesselConst::APP_QUIT_EVENT) SaveBeforeQuit();
}

Task<> WorldStage::TryResetServerTime() {
  const Ref<HttpResponse> reply = co_await PlatformManager::Platform().GetServerTime();
  // No reply and an unreadable one both come out as 0, and the time known so far is then kept.
  const int64_t now = reply ? ReadServerTime(reply->data) : 0;
  if (now > 0) GameManager::GetPlayerModule().ResetServerTime(now);
}

void WorldStage::checkTouchTipUI(int64_t time) {
  // Stores the new state and yields the old one, so a press or a release is seen in exactly one
  // frame, however long the finger stays down.
  const bool wasPressing = std::exchange(_isPressing, Input::TouchCount() > 0);
  if (_isPressing) {
    if (!wasPressing) ReportTouch();
  } else if (wasPressing) {
    // Idle time counts from the release, so a finger held down is never idle. After a release at
    // 12000, 17000 is still too early and 17001 reports.
    _lastTouchStamp = time;
    _longTimeNoTouch = false;
    Broadcast(GameEvents::EVENT_CLICK_SCREEN);
  } else if (!_longTimeNoTouch && time - _lastTouchStamp > kIdleTime) {
    // Reported once; only the next release arms it again.
    _longTimeNoTouch = true;
    Broadcast(GameEvents::EVENT_LONG_TIME_NO_TOUCH);
  }
}

void WorldStage::ShowOrHideUI(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  for (const UIOrder layer : {UIOrder::Back, UIOrder::Pop, UIOrder::Tip}) {
    // The event says neither show nor hide, so whoever sends it must have set this flag before.
    if (GMFuncClass::NoUIMode) {
      UICollection::GetIns().HideUIRoot(layer);
    } else {
      UICollection::GetIns().ShowUIRoot(layer);
    }
  }
  SceneTipsManager::RefreshAllTip();
}

}  // namespace Tessel
