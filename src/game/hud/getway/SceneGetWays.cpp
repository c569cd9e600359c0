/*
 * Answers hints with a broadcast, a travel offer or a message instead of a search of the map. The
 * two that broadcast EVENT_POINT_OUT record their kind in GetWayMoudule first, so a listener can
 * already read it there. The travel offer counts as found only when the scene can be entered.
 */
#include "game/hud/getway/SceneGetWays.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/staticdata/Localization.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kTravelTitle = 1117;
constexpr int kTravelForItemText = 1226;
constexpr int kTravelText = 1227;
constexpr int kOkText = 1012;

}  // namespace

void MainUIMapGetWay::DoFind() {
  SetFind(true);
  GetWayMoudule::Get().SetCurrGetType(WayType::MainUI);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_POINT_OUT, _data.targetId);
}

void SwitchMapGetWay::DoFind() {
  SetFind(true);
  GetWayMoudule::Get().SetCurrGetType(WayType::SwitchMap);
  // The broadcast below carries no tag, so the scene has to be in the module before it goes out.
  GetWayMoudule::Get().SetCurrGetsceneId(_data.targetSceneId);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_POINT_OUT);
}

void EnterSceneGetWay::DoFind() {
  const int sceneId = _data.targetSceneId;
  const bool canEnter = GameManager::GetSceneModule().CanEnterMap(sceneId);
  SetFind(canEnter);
  if (!canEnter) return;

  const std::string sceneName = SceneEx::GetName(sceneId);
  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kTravelTitle);
  box->content = _data.extraName.empty() ? Localization::Get(kTravelText, sceneName)
                                         : Localization::Get(kTravelForItemText, _data.extraName, sceneName);
  box->ok = Localization::Get(kOkText);
  // The callback holds its own copy of the id, so it needs neither this object nor `_data` when
  // the player answers.
  box->okCallback = Action([sceneId] { GameManager::GetSceneModule().SwitchScene(sceneId); });
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

void TransMapGetWay::DoFind() {
  if (!_data.findInFog) DoMessage();
}

}  // namespace Tessel
