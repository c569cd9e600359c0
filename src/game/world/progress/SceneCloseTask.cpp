/*
 * Compares the server time each frame with the record's end stamp, read anew each time, and has
 * the record check itself once the stamp is reached.
 */
#include "game/world/progress/SceneCloseTask.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/world/progress/PassData.h"

namespace Tessel {

void SceneCloseTask::DoFrameUpdate(int64_t /*time*/, int /*delta*/) {
  if (!GameManager::HasLoadedData || _isDone || GameManager::ServerTime() < _passData->StateEndStamp()) return;

  // Set before the check, so the task acts once even if the scene stays unfinished.
  _isDone = true;
  _passData->CheckState(/*continueCheck=*/true);
  if (_passData->State() != SceneState::Finish) Debug::LogError("时间到了，场景的状态却没有改成已完成！？");
}

}  // namespace Tessel
