/*
 * Counts down frame time or waits for a server second, and marks itself done before it calls back.
 */
#include "game/mapitems/MapTask.h"

#include "game/framework/gamemanager/GameManager.h"

namespace Tessel {

void MapTask::DoFrameUpdate(int64_t /*time*/, int delta) {
  if (_isDone) return;

  if (_countType == CountType::Delay) {
    _leftTime -= delta;
    _isDone = _leftTime <= 0;
  } else {
    _isDone = GameManager::ServerTime() >= _nextStamp;
  }
  if (_isDone) _callback();
}

}  // namespace Tessel
