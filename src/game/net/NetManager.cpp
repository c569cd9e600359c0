/*
 * Runs one remembered heartbeat task, which successful replies postpone, and stamps the server
 * time of the last such reply.
 */
#include "game/net/NetManager.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/net/connection/HeartBeatTask.h"

namespace Tessel {
namespace {

Handle<HeartBeatTask> heartBeatTask;

}  // namespace

void NetManager::StartHeartBeat() {
  NetClose = false;
  NeedReLogin = false;

  const auto task = MakeRef<HeartBeatTask>();
  heartBeatTask = task;
  TesselGame::TaskManager().AddDataTask(task);
}

void NetManager::StopHeartBeat() {
  // The handle is empty before a start and after a stop, so stopping twice does nothing.
  if (heartBeatTask) heartBeatTask->Stop();
  heartBeatTask.Reset();
}

void NetManager::SuccessHttp() {
  if (heartBeatTask) heartBeatTask->ResetCheckGap();
  LastSuccessStamp = GameManager::ServerTime();
}

}  // namespace Tessel
