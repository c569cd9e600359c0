/*
 * Runs one small step of the tutorial from start to finish. BeginGuiding checks and prepares it
 * and puts up the mask; TargetUIReadyNotify moves the camera and shows it, at once or after
 * DelayTime; CurGuideComplete ends it, at once or after the row's end delay, and disposal then
 * queues the sequel the row names. They share _curNewHand, which holds the running small step and
 * its state, and _timeOut, which OnFrameUpdate counts down in the waiting states. Prepare, show
 * and dispose functions are registered from outside by step and small step.
 */
#include "game/missions/tutorial/NewHandManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/framework/containers/MultiKeyDictionary.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIAdjust.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/story/StoryMoudle.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

// Milliseconds that a small step waits for its target.
constexpr int kTargetTimeOut = 10000;
constexpr float kFocusSeconds = 0.7f;

// The first number of a row's clickDoWhat.
enum class Sequel { None, NextSmallStep, NextStep, Story };

MultiKeyDictionary<int, int, Vec2> allNewHandPos;
MultiKeyDictionary<int, int, Callback<NewHandPrepareState()>> prepareFun;
MultiKeyDictionary<int, int, Action> disposeFun;
MultiKeyDictionary<int, int, Action> onShowFun;

void Broadcast(int dataId, int64_t tag = 0) {
  TesselGame::GetDataDispatcher().BroadcastData(dataId, tag);
}

void TraceLog(const char* bievent, const NewHand& row) {
  BI::Instance().TraceEvent(bievent, {{BIKey::kNewhandId, row.getBIKey()}});
}

// Relies on the reminders having the highest step numbers. HideNewHand does not save after one,
// and DoShowNewHand saves only for PHY_ASS.
bool IsReminder(int step) {
  return step >= NewHandID::EXCHANGE_ASS;
}

// For small step 3 of step 7, NextSmallStep queues 7/4 and NextStep queues 8/1. The next small
// step is forced because a key small step may already have marked the whole step finished, and
// CanBegin would then refuse the rest of the chain. The next step is not forced, so a finished one
// stays finished.
void StartSequel(const NewHand& row) {
  switch (static_cast<Sequel>(row.getClickDoWhat(0))) {
    case Sequel::NextSmallStep:
      NewHandManager::TryPushNewHand2TaskQueue(row.getStep(), row.getSmallStep() + 1, /*force=*/true,
                                               /*rightNow=*/true);
      break;
    case Sequel::NextStep:
      NewHandManager::TryPushNewHand2TaskQueue(row.getStep() + 1, 1, /*force=*/false, /*rightNow=*/true);
      break;
    case Sequel::Story: StoryMoudle::Get().PlayStory(row.getClickDoWhat(1), /*rightNow=*/true); break;
    default: break;
  }
}

}  // namespace

void NewHandManager::RegisterPrepareFunc(int step, int smallStep, Callback<NewHandPrepareState()> func) {
  prepareFun.Add(step, smallStep, std::move(func));
}

void NewHandManager::RegisterOnShowFunc(int step, int smallStep, Action action) {
  onShowFun.Add(step, smallStep, std::move(action));
}

void NewHandManager::RegisterDisposeFunc(int step, int smallStep, Action action) {
  disposeFun.Add(step, smallStep, std::move(action));
}

void NewHandManager::RegisterPos(int step, int smallStep, float x, float y) {
  allNewHandPos.Add(step, smallStep, {x, y});
}

Vec2 NewHandManager::GetRedisterPos(int step, int smallStep) {
  return allNewHandPos.Item(step, smallStep);
}

Vec3 NewHandManager::WorldPos2NewHandPos(Vec3 pos) {
  return UICollection::GetIns().MapRoot()->ToLocal(pos);
}

void NewHandManager::RefreshGuidePos() {
  _curPos = GetRedisterPos(CurStep(), CurSmallStep());
}

void NewHandManager::SetTargetUIObj(const Handle<Node>& targetUIObj, NewHandPassEventType passEventType) {
  _targetUIObj = targetUIObj;
  _passEventType = passEventType;
}

void NewHandManager::attachFocusPos(const Ref<MapItemBase>& targetItem) {
  if (!targetItem) return;

  // An item that has never been on screen has no picture yet, and so no middle.
  const MSpriteInfo& sprite = *targetItem->MsInfo();
  const Handle<Node> foot = sprite.GetRenderFullObject() ? nullptr : sprite.Display().GetNode();
  CameraCenterPos = Vec2(foot ? foot->Position() : targetItem->MidPos());
  CameraCenterInited = true;
}

void NewHandManager::OnlyShowMask(bool showColor) {
  UICollection& ui = UICollection::GetIns();
  if (!ui.IsUIShow(UIPanel::NewHand)) ui.OpenUI(UIPanel::NewHand, /*anim=*/false);
  Broadcast(GameEvents::EVENT_NEWHAND_ONLY_SHOW_MASK, showColor ? 1 : 0);
}

void NewHandManager::HideHandAnim() {
  Broadcast(GameEvents::EVENT_NEWHAND_HIDE_HAND_ANIM);
}

void NewHandManager::ShowHandAnim() {
  Broadcast(GameEvents::EVENT_NEWHAND_SHOW_HAND_ANIM);
}

void NewHandManager::RefreshDesc(int id) {
  Broadcast(GameEvents::EVENT_NEWHAND_REFRESH_DESC, id);
}

void NewHandManager::BeginGuiding(int step, int smallStep, bool force) {
  if (!CanBegin(step, smallStep, force)) return ClosePopTask();

  // Reset before the prepare function runs, so that a delay or target it sets is kept.
  DelayTime = 0;
  SetTargetUIObj(nullptr, NewHandPassEventType::None);
  const NewHandPrepareState prepared = PrerareForGuide(step, smallStep);
  if (prepared == NewHandPrepareState::None) {
    Debug::Log(Format("条件不满足指引--step=={0}--smallStep=={1}", step, smallStep));
    // The whole step is given up, not just this small step, and the search for something else to
    // run starts only after the step is marked finished, or it could be chosen again.
    ClosePopTask();
    GiveUp(step);
    CheckUnCompleteNewHand();
    AfterSceneDataLoad();
    return;
  }

  _isGuiding = true;
  // Must come before TargetUIReadyNotify, which reads the row and the state from here. From now on
  // OnFrameUpdate counts the time out, and gives the step up if the target is not reported within
  // 10 seconds.
  _curNewHand.init(step, smallStep, NewHandState::BeginAndShowMask, GetNewHandData(step, smallStep));
  _timeOut = kTargetTimeOut;
  TraceLog(BIEvent::kNewhandstart, *CurNewHand());
  OnlyShowMask(/*showColor=*/true);

  // With Success the small step stays behind its mask until the holder of the target makes this
  // call.
  if (prepared == NewHandPrepareState::AllReady) TargetUIReadyNotify();
  // The exchange zeroes the stored value as it is read, so it is broadcast once.
  if (_needSendClickEvent >= 1) Broadcast(GameEvents::EVENT_NEWHAND_MASK_CLICK, std::exchange(_needSendClickEvent, 0));
  Broadcast(GameEvents::EVENT_NEWHAND_BEGIN);
}

bool NewHandManager::CanBegin(int step, int smallStep, bool force) {
  if (!IsSwitchedOn()) {
    Debug::Log("新手功能被屏蔽了！请在GM里打开！");
    return false;
  }
  // Force lifts only this check; the switch and a missing row still stop the small step.
  if (!force && CheckNewHandOver(step)) {
    Debug::Log(Format("该新手已经被触发过了！Step=={0}", step));
    return false;
  }
  if (!GetNewHandData(step, smallStep)) {
    Debug::Log(Format("缺少新手数据--step=={0}--smallStep=={1}", step, smallStep));
    return false;
  }
  return true;
}

NewHandPrepareState NewHandManager::PrerareForGuide(int step, int smallStep) {
  return prepareFun.Item(step, smallStep)();
}

void NewHandManager::TargetUIReadyNotify() {
  const Ref<NewHand> row = CurNewHand();
  // A call that comes after the small step has ended does nothing.
  if (!row) return;

  const Handle<Camera> camera = Camera::Main();
  // A zoom outside the allowed range leaves the camera's size as it is.
  const float zoom = row->getZoom();
  if (camera && zoom >= MMapConst::MinOrthographicSize && zoom <= MMapConst::MaxOrthographicSize) {
    CameraControl::GetIns().SetOrthographicSize(zoom);
  }
  Focus();
  // ResetState makes the camera operable again when the small step is hidden.
  CameraControl::GetIns().SetOperable(!FixCamera);

  // The comparisons depend on the order of NewHandState. With DelayTime 1500 the state becomes
  // DelayPlay and OnFrameUpdate shows the small step 1.5 seconds later. A repeated call then finds
  // a later state, so it neither restarts the delay nor shows the small step twice, though it does
  // move the camera again.
  if (DelayTime != 0 && CurState() <= NewHandState::TargetUIReady) {
    _curNewHand.State = NewHandState::DelayPlay;
    _timeOut = DelayTime;
  } else if (DelayTime == 0 && CurState() <= NewHandState::WaitingTargetUI) {
    _curNewHand.State = NewHandState::TargetUIReady;
    DoShowNewHand();
  }
}

void NewHandManager::Focus() {
  GameWorld& world = GameWorld::GetIns();
  const int focus = CurNewHand()->getFocus();
  const Ref<MMapInfo> map = world.MapData();
  // A function point named by the row takes precedence over the position stored by attachFocusPos.
  const auto point = focus != 0 && map ? map->FindFuncPointByTypeAndConfigId(MFuncType::FuncTrigger, focus) : nullptr;
  if (point) {
    CameraControl::GetIns().ViewTarget(point->Display().GetNode().Get(), kFocusSeconds);
  } else if (CameraCenterInited) {
    const Vec2 centre(MapUtils::UIWorldPos2MapWorldPos(Vec3(0), *UICollection::GetIns().MapRoot()));
    // The call takes an offset, so the current centre is subtracted: a target at (12, 5), a centre
    // at (10, 5) and no CameraOffst give (2, 0).
    world.ViewPositionOffSet(Vec3(CameraCenterPos - centre + CameraOffst, 0), kFocusSeconds);
  }
}

void NewHandManager::DoShowNewHand() {
  // A copy, because a listener to the events below may end the small step and reset _curNewHand,
  // while the save and the trace still need its values.
  const NewHandInfo shown = _curNewHand;
  _curNewHand.State = NewHandState::Playing;
  if (shown.Step == NewHandID::PHY_ASS) ++_phyNotEnoughGuideCnt;
  _lastPlayStep = shown.Step;
  _lastPlaySmallStep = shown.SmallStep;

  SceneTipsManager::HideAllTipDataByType(SceneTipType::PhyItem, GuideSpriteID);
  SceneTipsManager::RefreshAllTip();
  // Looked up this late so that a position registered during preparation or by the show hook is
  // the one used.
  RefreshGuidePos();

  UICollection& ui = UICollection::GetIns();
  if (ui.IsUIShow(UIPanel::NewHand)) {
    Broadcast(GameEvents::EVENT_NEWHAND_REFRESH);
  } else {
    ui.OpenUI(UIPanel::NewHand, /*anim=*/false);
  }
  Broadcast(GameEvents::EVENT_NEWHAND_SHOW);

  // Reminders are not saved here, except PHY_ASS, whose count has just gone up and is part of the
  // save.
  const bool isSaved = !IsReminder(shown.Step) || shown.Step == NewHandID::PHY_ASS;
  if (isSaved && shown.SmallStep == 1) CommonHelper::SaveNewHand();
  TraceLog(BIEvent::kNewhandshow, *shown.NewHandData);
}

void NewHandManager::CurGuideComplete(bool forceClose) {
  const Ref<NewHand> row = CurNewHand();
  if (!row) return;

  // An end delay of 1 or more keeps the small step alive behind a clear mask until OnFrameUpdate
  // calls this again with forceClose.
  if (forceClose || row->getDelayEndTime() < 1) {
    _curNewHand.State = NewHandState::End;
    _doGuideDispose();
    return;
  }

  _curNewHand.State = NewHandState::DelayEnd;
  _timeOut = row->getDelayEndTime();
  OnlyShowMask(/*showColor=*/false);
}

void NewHandManager::_doGuideDispose() {
  _curNewHand.State = NewHandState::Disposed;
  // HideNewHand resets _curNewHand, so the numbers and the row are kept in a copy for the dispose
  // hook and the sequel.
  const NewHandInfo ended = _curNewHand;
  const Ref<NewHand>& row = ended.NewHandData;
  if (row) {
    TraceLog(BIEvent::kNewhandfinish, *row);
    BIAdjust::Instance().TraceNewHand(row->getBIKey());
    // One key small step finishes the whole step, even if more small steps follow it. The second
    // test avoids saving again for a step already finished.
    if (row->getKeyStep() == 1 && !CheckNewHandOver(ended.Step)) {
      SetNewHandState(ended.Step, true);
      CommonHelper::SaveNewHand();
    }
  }

  HideNewHand();
  DoDisPose(ended.Step, ended.SmallStep);
  // Last, because hiding resets the running small step and DoDisPose closes the current tutorial
  // task; either could hit the sequel if it had already started.
  if (row) StartSequel(*row);
}

void NewHandManager::CloseNewHand() {
  ClosePopTask();
  HideNewHand();
}

void NewHandManager::HideNewHand() {
  // Read before the reset below, since the event and the save decision need it.
  const int step = CurStep();
  _hideUseStep = step;
  _hideUseSmallStep = CurSmallStep();
  _curNewHand.reset();
  ResetState();

  UICollection::GetIns().CloseUI(UIPanel::NewHand, /*anim=*/false);
  Broadcast(GameEvents::EVENT_NEWHAND_HIDE, step);
  if (step >= 1 && !IsReminder(step)) CommonHelper::SaveNewHand();
}

void NewHandManager::ResetState() {
  ClearGuideSettings();
  CameraControl::GetIns().SetOperable(true);
  SceneTipsManager::RefreshAllTip();
}

// Touches only fields, so Dispose can use it without reaching for the camera or the scene tips.
void NewHandManager::ClearGuideSettings() {
  _isGuiding = false;
  IsGuideClick = false;
  DelayTime = 0;
  DelayFocus = false;
  GuideSpriteID = 0;
  IsSceneObj = false;
  ArrowFollow = false;
  ArrowFollower = nullptr;
  FixCamera = false;
  CameraCenterInited = false;
  CameraCenterPos = Vec2(0);
  CameraOffst = Vec2(0);
}

// The numbers are passed in because _curNewHand has already been reset.
void NewHandManager::DoDisPose(int lastStep, int lastSmallStep) {
  disposeFun.Item(lastStep, lastSmallStep)();
  ClosePopTask();
}

void NewHandManager::ClosePopTask() {
  PopTaskManager::ForceCloseCurrentTask(PopTaskType::TaskNewHand);
}

void NewHandManager::OnFrameUpdate(int delta) {
  switch (CurState()) {
    case NewHandState::BeginAndShowMask:
      _timeOut -= delta;
      if (_timeOut <= 0) GiveUpWaiting();
      break;
    case NewHandState::DelayPlay:
      _timeOut -= delta;
      if (_timeOut > 0) break;
      // The show hook runs only on this delayed path. It may end the small step, so the row is
      // checked again before anything is shown.
      Guarded("the show hook of a tutorial step", [] { onShowFun.Item(CurStep(), CurSmallStep())(); });
      if (CurNewHand()) DoShowNewHand();
      break;
    case NewHandState::DelayEnd:
      _timeOut -= delta;
      // Without forceClose the row's end delay would start over each time it ran out, and the
      // small step would never end.
      if (_timeOut <= 0) CurGuideComplete(/*forceClose=*/true);
      break;
    case NewHandState::End: _doGuideDispose(); break;
    default: break;
  }
}

// Saved at once: nothing else may save the tutorial before the next login, which would show the step again.
void NewHandManager::GiveUp(int step) {
  SetNewHandState(step, true);
  CommonHelper::SaveNewHand();
}

void NewHandManager::GiveUpWaiting() {
  // CloseNewHand resets the running small step, so its number is taken first.
  const int step = CurStep();
  Debug::LogError(Format("新手引导卡在了等待目标UI完成阶段，STEP=={0},SMALL_STEP=={1}", step, CurSmallStep()));
  CloseNewHand();
  GiveUp(step);

  // Forgotten before the next step is chosen, or that choice would be forgotten too.
  _lastPlayStep = 0;
  CheckUnCompleteNewHand();
  AfterSceneDataLoad();
}

}  // namespace Tessel
