/*
 * Runs one scene's progress from hidden through shown, open and exploring to finished. CheckState
 * tests the conditions in the scene's row and passes the step to SetState, which resets the end
 * stamp, saves, and triggers the follow-up work and the refresh event. A change in one scene also
 * makes the scene before it check itself, because that one may start to close once its successor
 * can be entered. While an end is in sight, a SceneCloseTask waits for it and then calls
 * CheckState again.
 */
#include "game/world/progress/PassData.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/missions/MissionModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIAdjust.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/transactions/CommonHelper.h"
#include "game/world/progress/SceneCloseTask.h"
#include "game/world/progress/SceneItemBriefInfo.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
// An end stamp from here on counts as no end.
constexpr int64_t kFarFuture = 7952313600;

SceneAppearKind AppearKindOf(const Scene& scene) {
  return static_cast<SceneAppearKind>(scene.getAppearCon(0));
}

void traceLog(const std::string& event, const char* idKey, const char* typeKey, const Scene& scene) {
  BiParams params = BI::ApplyBiDic();
  params[idKey] = scene.getId();
  params[typeKey] = scene.getMapType();
  BI::Instance().TraceEvent(event, params);
}

// Element 0 of the condition is its kind and element 1 its value; a kind without a case never
// opens the scene here.
bool MayOpen(const Scene& scene) {
  const int value = scene.getOpenCon(1);
  switch (static_cast<SceneOpenKind>(scene.getOpenCon(0))) {
    case SceneOpenKind::HasMission: return GameManager::CheckHasMission(value);
    case SceneOpenKind::MissionComplete: return GameManager::CheckMissionIsComplete(value);
    case SceneOpenKind::Level: return GameManager::Level() >= value;
    default: return false;
  }
}

bool MayAppear(const Scene& scene) {
  const int value = scene.getAppearCon(1);
  switch (AppearKindOf(scene)) {
    case SceneAppearKind::Always: return true;
    case SceneAppearKind::MissionComplete: return GameManager::CheckMissionIsComplete(value);
    case SceneAppearKind::LoginDays: return GameManager::GetLoginDaySinceReg() >= value;
    default: return false;
  }
}

}  // namespace

// _id and _state read the member _scene, since the parameter has been moved from; this relies on
// _scene being declared before them.
PassData::PassData(SceneModule& sceneModule, Ref<Scene> scene)
    : _sceneModule(sceneModule),
      _scene(std::move(scene)),
      _id(_scene->getId()),
      _state(AppearKindOf(*_scene) == SceneAppearKind::Always ? SceneState::Show : SceneState::Hide) {}

// Hide applies even to a scene that always appears; the next CheckState shows it again, and that
// SetState puts MAX_STAMP back in place of 0.
void PassData::Dispose() {
  _state = SceneState::Hide;
  _stateEndStamp = 0;
  _enterStamp = 0;
  _changePlayerStoryID = 0;
  _lastLeaveChildMap = 0;
  _mainPlayerStr.clear();
  _curSpBoxIndex.Clear();
  _briefInfo = nullptr;
  DropCloseTask();

  _unlockPointDic.clear();
  _delFuncItemDic.clear();
  _allMapItemData.clear();
}

SceneType PassData::GetSceneType() const {
  return static_cast<SceneType>(_scene->getMapType());
}

std::string PassData::Name() const {
  return SceneEx::GetName(_id);
}

bool PassData::CanView() const {
  if (AppearKindOf(*_scene) == SceneAppearKind::WhenOpen) return false;
  if (_state != SceneState::Hide && _state != SceneState::Finish) return true;

  const int current = GameManager::CurSceneID();
  return current == _id || Contains(_scene->getSubmaps(), current);
}

bool PassData::IsClosing() const {
  return _state == SceneState::Exploring && _stateEndStamp < kFarFuture;
}

std::string PassData::LeftTimeStr() const {
  return ComUtils::SecondsToString(ToInt(static_cast<double>(_stateEndStamp - GameManager::ServerTime())));
}

void PassData::SetStateEndStamp(int64_t stamp) {
  _stateEndStamp = stamp;
  RefreshCloseTask();
  CommonHelper::SavePassData(_id);
}

void PassData::SetLastLeaveChildMapID(int id) {
  _lastLeaveChildMap = id;
  CommonHelper::SavePassData(_id);
}

void PassData::InitBriefInfo() {
  _briefInfo = MakeRef<SceneItemBriefInfo>();
}

// A WhenOpen scene skips Show and goes from Hide straight to Open. Another hidden scene that meets
// both conditions first goes to Show, and the second call, with false so that it recurses no
// further, opens it.
void PassData::CheckState(bool continueCheck) {
  if (_state == SceneState::Exploring) {
    CheckClose();
  } else if (_state == SceneState::Hide && AppearKindOf(*_scene) != SceneAppearKind::WhenOpen) {
    if (MayAppear(*_scene)) SetState(SceneState::Show);
  } else if (Locked() && MayOpen(*_scene)) {
    SetState(SceneState::Open);
  }

  if (continueCheck && _state == SceneState::Show) CheckState(/*continueCheck=*/false);
}

void PassData::CheckClose() {
  const auto closeAfter = [this](int hours) { SetStateEndStamp(GameManager::ServerTime() + hours * kSecondsPerHour); };
  // MAX_STAMP means that no end has been set yet, so a countdown starts once and later checks
  // leave it alone. A value of 48 hours puts the end 172800 seconds ahead.
  if (_stateEndStamp >= MAX_STAMP) {
    const auto kind = static_cast<SceneCloseKind>(_scene->getCloseCon(0));
    if (kind == SceneCloseKind::AfterHours) {
      closeAfter(_scene->getCloseCon(1));
    } else if (kind == SceneCloseKind::AfterNextScene && _sceneModule.CanEnterMap(SceneEx::GetNextSceneId(_id))) {
      closeAfter(Options::GetIntOption(OptionId::OP_NORMAL_SCENE_CLOSE_TIME));
    }
  }

  // Also covers a countdown of 0 hours, which finishes the scene in this same call.
  if (GameManager::ServerTime() >= _stateEndStamp) SetState(SceneState::Finish);
}

void PassData::SetState(SceneState state) {
  if (state == _state) return;

  // This and the Locked() test below depend on the old state, so they come before the assignment.
  const bool ranOutOfTime = _state == SceneState::Exploring && state == SceneState::Finish;
  if (state == SceneState::Open && Locked()) NeedShowUnlock = true;
  _state = state;
  // The old end does not carry over; a caller that wants one must set it after SetState.
  _stateEndStamp = MAX_STAMP;
  CommonHelper::SavePassData(_id);

  // Follows the assignment, so that the previous scene's check finds this one in its new state.
  CheckPreviousScene();
  if (ranOutOfTime && GetSceneType() == SceneType::TimeLimitScene) ShowCloseHint();
  RefreshCloseTask();

  if (state == SceneState::Finish) traceLog(BIEvent::kCloseMap, "mapid", "maptype", *_scene);
  if (state == SceneState::Exploring) OnExploring();
  if (state == SceneState::Open) OnOpened();
  // Comes last, so that listeners find the record saved and its follow-up work done.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAP_REFRESH, _id);
}

void PassData::CheckPreviousScene() {
  if (const Ref<PassData> previous = _sceneModule.FindPassById(SceneEx::GetLastSceneId(_id))) {
    previous->CheckState(/*continueCheck=*/true);
  }
}

void PassData::OnExploring() {
  KeyValueString parameters;
  parameters.LoadString(_scene->getDynamicParas());
  const int firstMission = parameters.GetIntValue("initmid");
  if (firstMission != 0 && StaticDataFactory::findMission(firstMission)) {
    GameManager::GetMissionModule().AddMission(firstMission, /*force=*/false, /*init=*/false);
  }

  // SetState has already done this once; here it runs again after the first mission, if there is
  // one, has been handed over.
  if (GetSceneType() == SceneType::ExploreScene) CheckPreviousScene();
}

void PassData::OnOpened() {
  traceLog(BIEvent::kMapunlock, BIKey::kMapId, BIKey::kMapType, *_scene);
  _sceneModule.SetLastOpenSceneID(_id);
  if (GetSceneType() == SceneType::TimeLimitScene) NewHandManager::ShowLimitMapNewHand();
  DiscountProManager::Instance().StartTriggerPoint(DiscountProTriggerType::OpenMap);
  BIAdjust::Instance().TraceMap(_id);
}

void PassData::RefreshCloseTask() {
  if (!IsClosing()) return DropCloseTask();
  // A running task reads the end stamp each frame, so a moved end needs no new task.
  if (_closeTask && !_closeTask->IsDone()) return;

  _closeTask = MakeRef<SceneCloseTask>(this);
  TesselGame::TaskManager().AddDataTask(_closeTask);
}

void PassData::DropCloseTask() {
  // May run inside the task's own frame update, when its check finishes the scene; Dispose just
  // sets the done flag.
  if (_closeTask) _closeTask->Dispose();
  _closeTask = nullptr;
}

}  // namespace Tessel
