/*
 * Moves the player from the current scene to another. SwitchScene first lets CanSwitchTo refuse
 * the id, then treats two cases apart: a scene and its own sub-map switch directly, while a
 * journey elsewhere goes through PrepareJourney, which may stop to ask the player or pick a
 * sub-map instead of the requested scene. EnterScene then swaps the contents of the shared
 * _curSceneInfo, so whatever concerns the scene being left has to be read or saved before that
 * swap.
 */
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/MapCommon.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

// Logs the reason and yields false, so a check can refuse in a single return statement.
bool Refuse(const std::string& reason) {
  Debug::LogError(reason);
  return false;
}

// A null record counts as not open, which lets callers pass the father of a scene that has none.
bool IsOpen(const Ref<PassData>& pass) {
  return pass && pass->State() == SceneState::Open;
}

}  // namespace

// False means either that the switch was refused or that the player is being asked first; in both
// cases the current scene stays loaded.
bool SceneModule::SwitchScene(int id) {
  if (!CanSwitchTo(id)) return false;

  Ref<PassData> target = FindPassById(id);
  if (!SceneEx::CheckSceneIsPair(_curSceneInfo->SceneId(), id)) {
    target = PrepareJourney(target);
    if (!target) return false;
  } else if (IsOpen(target)) {
    target->SetState(SceneState::Exploring);
  }

  EnterScene(target);
  return true;
}

// Between a scene and its own sub-map the way is always free.
bool SceneModule::CanSwitchTo(int id) const {
  // An id without a row in the static data is refused without a log entry, unlike the refusals
  // below.
  const Ref<Scene> scene = StaticDataFactory::findScene(id);
  if (!scene) return false;
  if (!FindModule<AssetsModule>(GameModule::Assets)->GetDetailByName(SceneEx::MapFileName(*scene))) {
    return Refuse("请发布地图文件：" + scene->getPath());
  }

  const Ref<PassData> target = FindPassById(id);
  if (!target) return Refuse("找不到场景，ID==" + ToText(id));
  if (id == _curSceneInfo->SceneId()) return Refuse("已经在这个场景了，ID==" + ToText(id));
  // Stands before the state checks, so a sub-map or its father can be entered even when its record
  // is finished or locked.
  if (SceneEx::CheckSceneIsPair(_curSceneInfo->SceneId(), id)) return true;

  if (target->State() == SceneState::Finish) return Refuse("场景已完成！ID==" + ToText(id));
  if (target->Locked()) {
    return Refuse(Format("场景未开启！ID=={0}状态=={1}", id, target->State() == SceneState::Hide ? "Hide" : "Show"));
  }
  return true;
}

// For a switch to another place than a sub-map: the record to enter, or null while the player is being asked.
Ref<PassData> SceneModule::PrepareJourney(const Ref<PassData>& target) {
  const Ref<PassData> current = _curSceneInfo->GetPassData();
  const Ref<PassData> curFather = FindPassById(SceneEx::GetFatherMapID(current->ID()));
  const Ref<PassData> targetFather = FindPassById(SceneEx::GetFatherMapID(target->ID()));
  // Progress is kept on the father where there is one: leaving sub-map 12 of scene 10 makes the
  // record of 10 the one that is left.
  const Ref<PassData> left = curFather ? curFather : current;

  const bool isOpening = IsOpen(targetFather) || IsOpen(target);
  // Must come before the states change: if a prompt stops the switch, the target is still Open and
  // the next attempt counts as an opening again.
  if (AsksBeforeSwitch(*left, *target, isOpening)) return nullptr;

  if (isOpening) {
    target->SetState(SceneState::Exploring);
    if (targetFather) targetFather->SetState(SceneState::Exploring);
  }
  // Read back below on a later journey. After leaving sub-map 12 of scene 10, a switch to 10 leads
  // into 12.
  left->SetLastLeaveChildMapID(current->ID());

  // When the player is being guided to this very scene, the sub-map left last must not replace it.
  if (FindModule<GetWayMoudule>(GameModule::GetWay)->CurrGetsceneId() == target->ID()) return target;

  // Were the sub-map left last the loaded one, the world would load nothing and the switch would never end.
  const Ref<PassData> lastLeft = FindPassById(target->LastLeaveChildMapID());
  return lastLeft && lastLeft != current ? lastLeft : target;
}

// Shows at most one prompt and returns true if it did. The leave hint comes first and applies to
// any target; the other two apply only to a target that is just being opened.
bool SceneModule::AsksBeforeSwitch(PassData& left, PassData& target, bool isOpening) {
  if (left.State() == SceneState::Finish && _showLeaveHint) {
    left.ShowLeaveHint(target.ID());
    return true;
  }
  if (!isOpening) return false;

  if (target.GetSceneType() == SceneType::TimeLimitScene && _showEnterHint) {
    target.ShowEnterHint();
    return true;
  }
  // ShowPrePassCloseHint has its own say: the switch waits only if it returns true.
  return target.GetSceneType() == SceneType::ExploreScene && _showPreCloseHint &&
         target.ShowPrePassCloseHint(target.ID());
}

// Has to run while _curSceneInfo still holds the scene being left, because the duration is
// measured from that scene's enter time.
void SceneModule::TraceSwitch(const PassData& target) const {
  BiParams params = BI::ApplyBiDic();
  params[BIKey::kMapType] = target.SceneData()->getMapType();
  params[BIKey::kMapId] = target.ID();
  if (target.EnterStamp() < 1) BI::Instance().TraceEvent(BIEvent::kMapswitch, params);
  // Without an enter time there is no stay to measure, so the second event is left out.
  if (_curSceneInfo->EnterTime() <= 0) return;

  // Never negative: with an enter time of 1000 and a server time of 940, the duration is 0.
  params[BIKey::kMapduration] = std::max<int64_t>(GameManager::ServerTime() - _curSceneInfo->EnterTime(), 0);
  BI::Instance().TraceEvent(BIEvent::kMapEnter, params);
}

void SceneModule::EnterScene(const Ref<PassData>& target) {
  SceneInfo& scene = *_curSceneInfo;
  // Taken now, since RefreshByData below gives the scene info its new id.
  LastSceneID = scene.SceneId();
  ModuleConst::Isloading = true;
  // Turns the prompts on again, so that the next switch can ask once more.
  _showLeaveHint = _showEnterHint = _showPreCloseHint = true;
  TraceSwitch(*target);

  // The move target is saved before Dispose. No player is created just for this.
  if (const auto player = scene.GetMainPlayer(/*needCreate=*/false, /*needShow=*/false)) {
    player->TrySaveMoveTarget(/*force=*/true);
  }
  scene.ClearAllMainPlayerActions();
  scene.Hide();
  scene.Dispose();
  // From here on _curSceneInfo describes the target; the map change and the listeners of the
  // switch event rely on it.
  scene.RefreshByData(target);
  scene.SetEnterTime(GameManager::ServerTime());

  UICollection::GetIns().CloseUI(UIPanel::SelectCrop, /*anim=*/false);
  GameWorld::GetIns().ChangeMap(target->ID());
  SceneTipsManager::ClearAllTips();
  CommonHelper::SaveBaseSceneData();
  MapCommon::MarkPlayerDispose();

  BroadcastData(GameEvents::EVENT_SWITCH_SCENE);
  DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::ChangeMap, 1);
  DiscountProManager::Instance().StartTriggerPoint(DiscountProTriggerType::ChangeMap);
  UICollection::GetIns().CloseUI(UIPanel::SwitchMap, /*anim=*/true);
}

}  // namespace Tessel
