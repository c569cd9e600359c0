/*
 * Runs the connection watch as a state machine driven by frame updates. WaitCheck counts down to a
 * check; the reply or a timeout then leads back to WaitCheck, to a second attempt, or to a waiting
 * state whose box opens once no story is playing. One countdown, _timeLeft, serves both the gap
 * between checks and the wait for a reply, so it is set anew whenever its meaning changes. The
 * buttons of the boxes retry, log in again or return to waiting.
 */
#include "game/net/connection/HeartBeatTask.h"

#include "engine/device/Application.h"
#include "game/boot/stages/StageManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/net/NetManager.h"
#include "game/net/http/HttpHelper.h"
#include "game/net/panels/NetHint.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kErrorsBeforeCheck = 3;

constexpr int kOkText = 1012;
constexpr int kCancelText = 1013;
constexpr int kReconnectFailedText = 1097;
constexpr int kRetryText = 1098;
constexpr int kShortBreakText = 1350;
constexpr int kLongBreakText = 1352;

}  // namespace

void HeartBeatTask::DoFrameUpdate(int64_t /*time*/, int delta) {
  if (_isDone || ModuleConst::IsSleeping) return;
  // Overrides whatever state is current, and holds until OpenReLoginBox clears the flag, even
  // while a story delays the box.
  if (NetManager::NeedReLogin) SetCurState(State::WaitReLogin);

  switch (_curState) {
    case State::WaitCheck:
      // The gap ends below zero: 30000 in frames of 100 runs out on the 301st. Three errors end it
      // sooner.
      if (CountDown(delta) || NetManager::NetErrCnt >= kErrorsBeforeCheck) {
        NetManager::NetErrCnt = 0;
        StartCheck(State::Checking);
      }
      break;
    case State::Checking:
    case State::Reconnecting:
      if (CountDown(delta)) OnCheckFailed();
      break;
    default:
      // Disconnect and ReLogin come here too, but OpenWaitingBox ignores them, so an open box is
      // not opened twice.
      if (!PopTaskManager::CurrentIsType(PopTaskType::TaskStory)) OpenWaitingBox();
  }
}

void HeartBeatTask::ResetCheckGap() {
  // During a check _timeLeft limits the wait for the reply, and a reset would stretch it to as
  // much as 30 seconds.
  if (_curState == State::WaitCheck) _timeLeft = checkGap;
}

void HeartBeatTask::SetCurState(State state) {
  if (state == _curState) return;

  _curState = state;
  // The other states leave NetClose alone, so it stays set through a retry until WaitCheck or
  // ReLogin clears it.
  if (state == State::Disconnect) NetManager::NetClose = true;
  if (state == State::WaitCheck) NetManager::NetClose = false;
}

void HeartBeatTask::EndAttempt(State state) {
  SetCurState(state);
  UICollection::GetIns().CloseUI(UIPanel::NetReconnect, /*anim=*/false);
}

bool HeartBeatTask::CountDown(int delta) {
  _timeLeft -= delta;
  return _timeLeft < 0;
}

void HeartBeatTask::StartCheck(State state) {
  _timeLeft = waitNetBackTime;
  // OnCheckFailed chooses by the state, so it is set before CheckNet starts.
  SetCurState(state);
  Spawn(this, CheckNet());
}

// A slow reply acts on the state that it finds, which may be that of the next attempt.
Task<> HeartBeatTask::CheckNet() {
  if (Application::GetReachability() == Reachability::NotReachable) {
    EndAttempt(State::WaitNoNet);
    co_return;
  }

  const Ref<HttpResponse> reply =
      co_await HttpHelper::GetGameServiceAsync("IsOnline", "", GameManager::SessionID(), /*hangUp=*/false);
  if (reply && reply->success) {
    _timeLeft = checkGap;
    EndAttempt(State::WaitCheck);
  } else if (reply && reply->message == NetManager::InvalidSession) {
    EndAttempt(State::WaitReLogin);
  } else {
    OnCheckFailed();
  }
}

void HeartBeatTask::OnCheckFailed() {
  // A first failure brings the second attempt, so two silent waits of 12 seconds pass before a box
  // is due.
  if (_curState == State::Checking) {
    ReConnect();
  } else if (_curState == State::Reconnecting) {
    EndAttempt(State::WaitReconnect);
  }
}

void HeartBeatTask::ReConnect() {
  UICollection::GetIns().OpenUI(UIPanel::NetReconnect, /*anim=*/false);
  StartCheck(State::Reconnecting);
}

void HeartBeatTask::ReLogin() {
  Stop();
  // No state change follows to clear it, since the task has stopped.
  NetManager::NetClose = false;
  TesselGame::GetStageManager().EnterStage(StageConst::STAGE_LOGIN);
}

void HeartBeatTask::OpenWaitingBox() {
  if (_curState == State::WaitNoNet) {
    OpenNoNetBox();
  } else if (_curState == State::WaitReconnect) {
    OpenHintBox();
  } else if (_curState == State::WaitReLogin) {
    OpenReLoginBox();
  }
}

void HeartBeatTask::OpenNoNetBox() {
  OpenRetryBox(kNoNetworkText, {this, &HeartBeatTask::ReLogin});
}

void HeartBeatTask::OpenHintBox() {
  OpenRetryBox(kReconnectFailedText, {this, &HeartBeatTask::ReConnect});
}

// Closing the box retries too: nothing else would ever open the network again.
void HeartBeatTask::OpenRetryBox(int contentId, const Action& retry) {
  SetCurState(State::Disconnect);
  ShowNetHint({.contentId = contentId, .okLabel = Localization::Get(kRetryText), .onOk = retry, .onCancel = retry});
}

void HeartBeatTask::OpenReLoginBox() {
  SetCurState(State::ReLogin);
  NetManager::NeedReLogin = false;

  // A silence of 180 seconds still counts as short, 181 as long.
  const bool wasShort = GameManager::ServerTime() - NetManager::LastSuccessStamp <= NetManager::LogOutTime;
  ShowNetHint({.contentId = wasShort ? kShortBreakText : kLongBreakText,
               .okLabel = Localization::Get(kOkText),
               .cancelLabel = Localization::Get(kCancelText),
               .onOk = {this, &HeartBeatTask::ReLogin},
               .onCancel = {this, &HeartBeatTask::Exit}});
}

// Nothing is saved while the session is over, so the player who declines is asked again after the next check.
void HeartBeatTask::Exit() {
  // SetCurState leaves the countdown alone, so it is refilled here.
  _timeLeft = checkGap;
  SetCurState(State::WaitCheck);
}

}  // namespace Tessel
