/*
 * Drives three mission buttons through one MissionBtnLogic controller each, made in OnInit and
 * fixed to its mission type. OnShow draws the current state and subscribes to mission events; an
 * event brings a mission or its id, and ControllerOf turns the mission's type into the controller
 * to tell. The owner pushes in scene ids, animation ticks and visibility from outside. Taps on the
 * normal and activity buttons meet in OpenMissions, while the festival's goes to its own manager.
 * Init has to run before anything else, because the controllers are used without a null check.
 */
#include "game/hud/main/HudMissionButtons.h"

#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/flower/FlowerFestivalManager.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/main/MainUIPanelLogic.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/missions/panels/MissionBtnLogic.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/ui/UICollection.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Handed to ShowArrowAnim as its number of loops; being negative, it cannot be mistaken for a real
// count.
constexpr int kEndlessLoops = -1;

Ref<MissionBtnLogic> MakeController(Node& button, MissionType type) {
  auto controller = MakeRef<MissionBtnLogic>();
  controller->Init(button);
  controller->SetMType(type);
  return controller;
}

// Null while no activity of this type is open, so both callers test the result.
Ref<ActivityInfo> OpenMissionActivity() {
  return GameManager::GetActivityModule().FindOpenActivityByType(ActivityType::Mission);
}

}  // namespace

void HudMissionButtons::OnInit() {
  Bind(_missionBtn, "MissionBtn");
  Bind(_sceneMissionBtn, "SceneMissionBtn");
  Bind(_flowerMissionBtn, "FlowerMissionBtn");
  // The controllers are given the bound nodes, so this has to come after the three Bind calls.
  InitTaskPart();

  // These two share the HUD's one click per frame. The festival's button below is bound without
  // that guard and takes no part in the limit.
  BindGuardedButton("MissionBtn", {this, &HudMissionButtons::OnMissionClick});
  BindGuardedButton("SceneMissionBtn", {this, &HudMissionButtons::OnSceneMissionClick});
  BindButton("FlowerMissionBtn", OnFlowerMissionClick);
}

void HudMissionButtons::InitTaskPart() {
  _mainMissionBtnLogic = MakeController(*_missionBtn, MissionType::Normal);
  _activityMissionBtnLogic = MakeController(*_sceneMissionBtn, MissionType::Activity);
  _flowerMissionBtnLogic = MakeController(*_flowerMissionBtn, MissionType::FlowerFestival);
}

// The refresh comes first because the events report only later changes. The subscriptions end when
// the HUD hides, so they have to be made again on each show.
void HudMissionButtons::OnShow() {
  RefreshTaskUI();
  // Subscribes through the HUD directly, because the handler needs the event's data object, which
  // Listen and ListenForTag both drop.
  _hud.ListenWhileShown(GameEvents::EVENT_MISSION_STATE_CHANGE, {this, &HudMissionButtons::TaskStateChange});
  // The tag of this event and of the next is the mission's id.
  ListenForTag(GameEvents::EVENT_MISSION_CONDATION_STATE_CHANGE,
               {this, [this](int id) { TellController(id, &MissionBtnLogic::TaskCondationStateChange); }});
  ListenForTag(GameEvents::EVENT_MISSION_NEW_MISSION,
               {this, [this](int id) { TellController(id, &MissionBtnLogic::TaskNew); }});
  Listen({GameEvents::EVENT_MISSION_NEW_STATE_CHANGE}, {this, &HudMissionButtons::TaskNewStateChange});
  Listen({GameEvents::EVENT_SHOW_MISSION_ARROW}, {this, &HudMissionButtons::MissionArrowVisibleHandler});
  Listen({GameEvents::EVENT_HIDE_MISSION_ARROW}, {this, &HudMissionButtons::MissionArrowHideHandler});
  Listen({GameEvents::EVENT_NEWHAND_HIDE}, {this, &HudMissionButtons::NewHandHide});
}

// The activity's controller gets the main map of the open activity, and the festival's gets the
// current scene. If there is no open activity, or its map has no pass, the activity's controller
// keeps the scene id it had. The ids are set before the redraw, so that the controllers draw with
// the new ones.
void HudMissionButtons::RefreshMissionBtn() {
  const SceneModule& scenes = GameManager::GetSceneModule();
  if (const Ref<ActivityInfo> activity = OpenMissionActivity()) {
    const Ref<PassData> pass = scenes.FindPassById(activity->GetMainMapID());
    if (pass) _activityMissionBtnLogic->SetSceneID(pass->ID());
  }
  if (scenes.CurSceneInfo()) _flowerMissionBtnLogic->SetSceneID(scenes.CurSceneInfo()->SceneId());

  RefreshTaskUI();
  // RefreshTaskUI of this class leaves the festival's controller out, so it is refreshed
  // separately here.
  _flowerMissionBtnLogic->RefreshTaskUI();
}

void HudMissionButtons::OnTaskAnimUpdate(int64_t time, int delta) {
  _mainMissionBtnLogic->OnTaskAnimUpdate(time, delta);
  _activityMissionBtnLogic->OnTaskAnimUpdate(time, delta);
  _flowerMissionBtnLogic->OnTaskAnimUpdate(time, delta);
}

// A button shows only if its own flag and showFun are both set and its extra conditions hold; with
// showFun false all three are hidden. The result is not kept up to date by itself: an activity
// that opens or closes later changes the button at the next call.
void HudMissionButtons::ApplyState(const MainUIStatePara& state, const SceneInfo& scene) {
  _missionBtn->SetActive(state.showMission && scene.IsMainSceneOrExploreScene() &&
                         MainUIPanelLogic::IsAnnounced(FunctionType::Mission) && state.showFun);
  _sceneMissionBtn->SetActive(state.showSceneMission && OpenMissionActivity() && state.showFun);
  _flowerMissionBtn->SetActive(scene.State() == SceneState::Exploring && state.showFlowerMissionBtn &&
                               scene.IsFlowerScene() && state.showFun);
}

// The flower festival's button follows its own scene, in RefreshMissionBtn.
void HudMissionButtons::TaskNewStateChange() {
  RefreshTaskUI();
}

// Only the normal missions' button carries the guide's arrow.
void HudMissionButtons::MissionArrowVisibleHandler() {
  _mainMissionBtnLogic->ShowMissionArrow();
}

void HudMissionButtons::MissionArrowHideHandler() {
  _mainMissionBtnLogic->HideMissionArrow();
}

void HudMissionButtons::OnSceneMissionClick() {
  OpenMissions(MissionType::Activity);
}

void HudMissionButtons::OnFlowerMissionClick() {
  FlowerFestivalManager::Instance().Open();
}

void HudMissionButtons::RefreshTaskUI() {
  _mainMissionBtnLogic->RefreshTaskUI();
  _activityMissionBtnLogic->RefreshTaskUI();
}

// The pointer is borrowed: the Ref members own the controllers, so callers must not keep it beyond
// this section's life.
MissionBtnLogic* HudMissionButtons::ControllerOf(MissionType type) const {
  switch (type) {
    case MissionType::Normal: return _mainMissionBtnLogic.Get();
    case MissionType::Activity: return _activityMissionBtnLogic.Get();
    case MissionType::FlowerFestival: return _flowerMissionBtnLogic.Get();
    default: return nullptr;
  }
}

void HudMissionButtons::TaskStateChange(int /*dataId*/, int64_t /*tag*/, IShareableData* data) {
  // The cast gives null both for missing data and for data that is no mission, and such an event
  // is ignored. Unlike TellController, this path lets festival missions through.
  auto* mission = dynamic_cast<BaseMissionInfo*>(data);
  if (!mission) return;
  if (MissionBtnLogic* controller = ControllerOf(mission->GetMissionType())) controller->TaskStateChange(*mission);
}

// The festival's button hears of state changes only.
void HudMissionButtons::TellController(int missionId, void (MissionBtnLogic::*news)()) const {
  // The event carries only an id, so the mission is looked up first; an id that finds nothing is
  // ignored. The member pointer lets the two kinds of news share this lookup and filter.
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(missionId);
  if (!mission || mission->GetMissionType() == MissionType::FlowerFestival) return;
  if (MissionBtnLogic* controller = ControllerOf(mission->GetMissionType())) (controller->*news)();
}

// After the mission lesson's last word an arrow keeps pointing at the missions, until the player taps their button.
void HudMissionButtons::NewHandHide() {
  // Step and small step are compared as a pair, so the same small step number in another lesson
  // does not start the arrow.
  const SmallStep lastShown{NewHandManager::LastPlayStep(), NewHandManager::LastPlaySmallStep()};
  if (lastShown == MissionLesson::kLast) _mainMissionBtnLogic->ShowArrowAnim(kEndlessLoops);
}

void HudMissionButtons::OnMissionClick() {
  _mainMissionBtnLogic->OnMissionGuideClick();
  OpenMissions(MissionType::Normal);
}

// The type must be one that has a button, since the result of ControllerOf is used below without a
// check. The list is refreshed and the reset flag set before the panel opens, so that it finds
// both ready.
void HudMissionButtons::OpenMissions(MissionType type) {
  GameManager::GetMissionModule().RefreshMissionList(type);
  GameManager::GetUIDataModule().ForceResetDefaultMission = true;
  UICollection::GetIns().OpenUI(UIPanel::Mission, /*anim=*/true);
  CheckEditAndPlant();

  // Ends the endless arrow that NewHandHide may have started, then redraws the button.
  ControllerOf(type)->HideArrowAnim();
  ControllerOf(type)->RefreshTaskUI();
}

}  // namespace Tessel
