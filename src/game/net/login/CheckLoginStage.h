#pragma once

#include "engine/base/Task.h"
#include "game/boot/stages/BaseStage.h"
#include "game/framework/core/ShareableData.h"

namespace Tessel {

struct HttpResponse;

// Turns a signed-in account into a running game: checks its session, logs in, imports the save and enters the world.
// Every failure leads to another try, by itself or through the net hint box; a server that cannot keep the login, as on
// a full disk, is told in its own words and tried again when the player asks, unless it can keep nothing until it
// starts again.
class CheckLoginStage : public BaseStage {
 public:
  CheckLoginStage();

 protected:
  void OnEnterStage() override;
  void OnLeaveStage() override;
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnLogin(int dataId, int64_t tag, IShareableData* data);
  void StartRoad(Task<> road);
  Task<> CheckSession();
  Task<> TryLogin();

  void RetryLogin();
  void TellNotStored(const HttpResponse& refusal);
  void RetrySdkLoginLater();
  void ShowNoNetBox();

  // The running check or login; two at once would both import the save.
  Handle<Routine> _road;
  bool _needRetry = false;
  int64_t _retryStamp = 0;
  bool _loginSuccess = false;
};

}  // namespace Tessel
