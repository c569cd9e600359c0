/*
 * Drives the HUD's mission button: its marks, a sliding banner for new and completed missions, a
 * progress arrow, the assistant's arrow, an event timer and a reminder shake. The banner is a
 * small state machine. Mission events put it into WaitShow, and OnTaskAnimUpdate counts the
 * state's time down and moves it on through Showing and Hiding to Idle. Init must run first, since
 * the other methods use the nodes that it binds. The progress arrow starts only while the banner
 * is idle.
 */
#include "game/missions/panels/MissionBtnLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawLast.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UIEx.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kNewMissionText = 1056;
constexpr int kCompleteText = 1057;

constexpr int kWaitMs = 200;
constexpr int kShowMs = 5500;
// Equals kMoveSeconds, so the Hiding state lasts as long as the slide back that it covers.
constexpr int kHideMs = 500;
constexpr int kShakeGapMs = 10000;
constexpr int kTimerGapMs = 1000;

constexpr float kMoveSeconds = 0.5f;
constexpr float kBannerHiddenX = -200;
constexpr float kBannerShownX = 30;
constexpr float kArrowFarX = 200;
constexpr float kArrowNearX = 155;
constexpr int kProgressArrowLoops = 6;

}  // namespace

void MissionBtnLogic::Init(Node& missionBtn) {
  SetRoot(missionBtn, missionBtn.FullPath());
  Bind(_btnPart, "BtnPart");
  Bind(_greenMask, "GreenMask");
  Bind(_greenImg, _greenMask, "GreenImg");
  Bind(_greenLbl, _greenImg, "GreenLbl");
  Bind(_taskRedImg, _btnPart, "TaskRedImg");
  Bind(_douGouImg, _btnPart, "DouGouImg");
  Bind(_arrowImg, "ArrowImg");
  // These three parts may be absent from a button, so code that uses them has to cope with an
  // empty handle.
  _missionArrow = FindOptional("MissionArrow");
  _timerImg = FindOptional("TimerImg");
  _timerTxt = FindOptional<Text>("TimerImg/TimerTxt");
  BindButton("GreenImg", {this, &MissionBtnLogic::OnGreenClick});

  _overNeighbours = _rootObj->GetOrAddComponent<DrawLast>();
  for (const Handle<Node>& node : {_missionArrow, _arrowImg}) UIEx::SetActiveEx(node, false);
  SetBannerShown(false);
  _shakeDelay = kShakeGapMs;
}

void MissionBtnLogic::SetSceneID(int sceneID) {
  _curActivityPassData = GameManager::GetSceneModule().FindPassById(sceneID);
}

void MissionBtnLogic::RefreshTaskUI() {
  _douGouImg->SetActive(GameManager::GetMissionModule().HasCompleteMission(_mType));
  _taskRedImg->SetActive(GameManager::GetMissionModule().HasNewMission(_mType));
  // Only an idle banner is hidden. TaskNew and TaskStateChange enter WaitShow before they refresh,
  // so the banner they have just announced is not affected.
  if (_curState == MissionBtnAnimState::Idle) SetBannerShown(false);
}

void MissionBtnLogic::RefreshTime() {
  if (!_timerTxt) return;

  const Ref<PassData>& pass = _curActivityPassData;
  const bool isTimed = _mType == MissionType::Activity || _mType == MissionType::FlowerFestival;
  // The timer shows only for the two timed mission types, while their scene is being explored and
  // its end still lies ahead of the server's time.
  const bool isRunning =
      isTimed && pass && pass->State() == SceneState::Exploring && pass->StateEndStamp() > GameManager::ServerTime();
  _timerImg->SetActive(isRunning);
  if (isRunning) _timerTxt->SetText(pass->LeftTimeStr());
}

void MissionBtnLogic::OnTaskAnimUpdate(int64_t /*time*/, int delta) {
  UpdateShake(delta);

  // Held at 0, so an overlong frame leaves no negative time for TaskNew to carry over. In Idle the
  // time stays 0 and AdvanceBanner finds nothing to do.
  _curStateLeftTime = std::max(_curStateLeftTime - delta, 0);
  if (_curStateLeftTime == 0) AdvanceBanner();

  _refreshTimeLeft -= delta;
  if (_refreshTimeLeft > 0) return;
  // Limits the timer text to one refresh per second at most, though this method runs with every
  // update.
  _refreshTimeLeft = kTimerGapMs;
  RefreshTime();
}

// A banner that is showing runs out its time first.
void MissionBtnLogic::TaskNew() {
  const bool followsCompletion = _curType == MissionBtnAnimType::Complete;
  // The remaining time becomes the waiting time: a banner with 3000 ms left stays that long before
  // the next one may show. From Idle it is 0, so the new banner is tried at the next update.
  Enter(MissionBtnAnimState::WaitShow, followsCompletion ? MissionBtnAnimType::CompleteAndNew : MissionBtnAnimType::New,
        _curStateLeftTime);
  RefreshTaskUI();
}

void MissionBtnLogic::TaskStateChange(const BaseMissionInfo& mission) {
  // Only the mission that the visible banner announces can take it down; claiming another one
  // leaves it up.
  const bool isAnnounced = _curState == MissionBtnAnimState::Showing && mission.UniqueID() == _curGreenMissionID;
  if (isAnnounced && mission.State() == MissionState::Claimed) HideGreenAnim();

  if (mission.State() == MissionState::Complete) {
    // Remembered so that a later claim of this mission can be matched with its banner.
    _curGreenMissionID = mission.UniqueID();
    Enter(MissionBtnAnimState::WaitShow, MissionBtnAnimType::Complete, kWaitMs);
    GameManager::PlaySoundByEnum(SoundID::Task_complete);
  }
  RefreshTaskUI();
}

void MissionBtnLogic::TaskCondationStateChange() {
  if (_curState == MissionBtnAnimState::Idle) ShowArrowAnim(kProgressArrowLoops);
}

void MissionBtnLogic::Enter(MissionBtnAnimState state, MissionBtnAnimType type, int leftTime) {
  _curState = state;
  _curType = type;
  _curStateLeftTime = leftTime;
}

void MissionBtnLogic::AdvanceBanner() {
  if (_curState == MissionBtnAnimState::Hiding) {
    Enter(MissionBtnAnimState::Idle, MissionBtnAnimType::None, 0);
  } else if (_curState == MissionBtnAnimState::Showing) {
    HideGreenAnim();
  } else if (_curState == MissionBtnAnimState::WaitShow) {
    ShowBannerIfFree();
  }
}

// A new mission waits for the popups to end. A completion waits for a reward only, and is otherwise old news.
void MissionBtnLogic::ShowBannerIfFree() {
  const bool hasReward = PopTaskManager::HasType(PopTaskType::TaskReward);
  if (!hasReward && !PopTaskManager::HasType(PopTaskType::TaskLevelUp) &&
      !PopTaskManager::HasType(PopTaskType::TaskStory)) {
    // No popup is in the way, so the banner shows with the type it has been waiting with.
    return ShowGreenAnim(_curType);
  }

  if (_curType == MissionBtnAnimType::Complete && !hasReward) {
    Enter(MissionBtnAnimState::Idle, MissionBtnAnimType::None, 0);
    return SetBannerShown(false);
  }
  // Having waited behind a popup, the completion is stale, so the type changes to one that
  // ShowGreenAnim announces as a new mission.
  if (_curType == MissionBtnAnimType::CompleteAndNew) _curType = MissionBtnAnimType::CompleteAndNewWait;
  // Tries again every 200 ms until the popups are gone.
  _curStateLeftTime = kWaitMs;
}

void MissionBtnLogic::ShowGreenAnim(MissionBtnAnimType animType) {
  HideArrowAnim();
  // CompleteAndNew is left out, so when both happen without a popup in between, the banner gives
  // the completion text and no new-mission sound.
  const bool isNew = animType == MissionBtnAnimType::New || animType == MissionBtnAnimType::CompleteAndNewWait;
  if (isNew) GameManager::PlaySoundByEnum(SoundID::Task_tips);
  SetBannerShown(true);
  _greenLbl->SetText(Localization::Get(isNew ? kNewMissionText : kCompleteText));
  Enter(MissionBtnAnimState::Showing, animType, kShowMs);

  // A slide back that is still running would hide this banner at its end.
  Tweens::Kill(*_greenImg);
  _greenImg->SetLocalPosition({kBannerHiddenX, 0, 0});
  Tweens::LocalMoveX(*_greenImg, kBannerShownX, kMoveSeconds);
}

void MissionBtnLogic::HideGreenAnim() {
  // Keeps the type until Idle, so a mission that arrives during the slide back is still seen as
  // following a completion.
  Enter(MissionBtnAnimState::Hiding, _curType, kHideMs);
  Tweens::LocalMoveX(*_greenImg, kBannerHiddenX, kMoveSeconds).OnComplete({this, [this] { SetBannerShown(false); }});
}

// A menu places its entries side by side, so the banner slides out over the entries that come after its button.
void MissionBtnLogic::SetBannerShown(bool shown) {
  _greenMask->SetActive(shown);
  // Drawing on top is switched off together with the banner, so it lasts only while there is
  // something to slide over the neighbours.
  _overNeighbours->SetEnabled(shown);
}

void MissionBtnLogic::OnGreenClick() {
  // A tap on the banner counts as a tap on the button itself.
  _rootObj->GetComponent<Button>()->onClick();
}

void MissionBtnLogic::ShowArrowAnim(int loops) {
  // The assistant's arrow takes precedence, so the progress arrow does not appear beside it.
  if (_missionArrow && _missionArrow->IsActiveSelf()) return;

  // Stops an earlier run first, so that two movements do not pull at the same arrow and the old
  // one's end does not hide the new one.
  Tweens::Kill(*_arrowImg);
  _arrowImg->SetActive(true);
  _arrowImg->SetLocalPosition({kArrowFarX, 0, 0});
  Tweens::LocalMoveX(*_arrowImg, kArrowNearX, kMoveSeconds)
      .SetLoops(loops, LoopType::Yoyo)
      .OnComplete({this, &MissionBtnLogic::HideArrowAnim});
}

void MissionBtnLogic::HideArrowAnim() {
  Tweens::Kill(*_arrowImg);
  _arrowImg->SetActive(false);
}

void MissionBtnLogic::ShowMissionArrow() {
  UIEx::SetActiveEx(_missionArrow, true);
  // Calls Shake directly, so the button moves even when TryShake would have kept it still.
  Shake();
  HideArrowAnim();
}

void MissionBtnLogic::HideMissionArrow() {
  UIEx::SetActiveEx(_missionArrow, false);
}

void MissionBtnLogic::OnMissionGuideClick() {
  // Hidden before the manager hears of the tap, since the guide's answer may already put up the
  // next arrow.
  HideMissionArrow();
  AssistGuideManager::OnMissionGuideClick();
}

void MissionBtnLogic::UpdateShake(int delta) {
  const Ref<PassData> pass = GameManager::GetSceneModule().FindPassById(kEarlyGameEndScene);
  // The reminder belongs to the early game: once that scene is no longer locked, the countdown
  // stops and the button no longer shakes by itself.
  if (!pass || !pass->Locked()) return;

  _shakeDelay -= delta;
  if (_shakeDelay > 0) return;
  _shakeDelay = kShakeGapMs;
  TryShake();
}

// A button with nothing to do stays still.
void MissionBtnLogic::TryShake() {
  if (GameManager::GetMissionModule().HasMission(_mType)) Shake();
}

void MissionBtnLogic::Shake() {
  UIEx::SampleShake(*_btnPart, /*angle=*/20, /*duration=*/0.15f, /*times=*/2);
}

}  // namespace Tessel
