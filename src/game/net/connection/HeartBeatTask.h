#pragma once

#include "engine/base/Task.h"
#include "game/framework/core/SimpleTask.h"

namespace Tessel {

// Watches the connection while the player is in the world. After a silence or three failures it asks the server
// whether the session is alive, tries once more behind the spinner, and then asks the player.
class HeartBeatTask : public SimpleTask {
 public:
  // In Disconnect and ReLogin a box is showing; the last three wait for a story to end before they show theirs.
  enum class State { WaitCheck, Checking, Reconnecting, Disconnect, ReLogin, WaitNoNet, WaitReconnect, WaitReLogin };

  // Milliseconds.
  static constexpr int checkGap = 30000;
  static constexpr int waitNetBackTime = 12000;

  int TaskType() const override { return 2; }
  void Dispose() override {}
  void DoFrameUpdate(int64_t time, int delta) override;

  State CurState() const { return _curState; }
  void Stop() { _isDone = true; }
  // The server has just been heard from.
  void ResetCheckGap();

 private:
  void SetCurState(State state);
  void EndAttempt(State state);
  bool CountDown(int delta);

  void StartCheck(State state);
  Task<> CheckNet();
  void OnCheckFailed();
  void ReConnect();
  void ReLogin();
  void Exit();

  void OpenWaitingBox();
  void OpenNoNetBox();
  void OpenHintBox();
  void OpenRetryBox(int contentId, const Action& retry);
  void OpenReLoginBox();

  int _timeLeft = checkGap;
  State _curState = State::WaitCheck;
};

}  // namespace Tessel
