#pragma once

#include "game/ui/popups/PopTaskBase.h"

namespace Tessel {

// Shows the game's popups one at a time, in the order they were asked for. A task opens its panel, and the panel ends
// the task when it closes. The queue stands still while a map loads or the network is closed.
class PopTaskManager {
 public:
  // Null when the kind has no class, or when the request is distinct and a distinct task with its key is waiting.
  //
  //   PopTaskManager::NewTask(PopTaskType::TaskReward, {.pstr1 = "ShipOrder", .obj1 = rewards});
  static Ref<PopTaskBase> NewTask(PopTaskType type, PopTaskParams params = {});
  static Ref<PopTaskBase> NewTask(PopTaskType type, PopTaskObject obj2, std::string key, bool distinct, bool rightNow);
  static Ref<PopTaskBase> NewTask(PopTaskType type, std::string key, bool distinct);

  // A task that is over stays current until the next frame of the queue.
  static Ref<PopTaskBase> Current();
  static bool CurrentIsType(PopTaskType type);
  static bool HasType(PopTaskType type);

  // What a popup's panel calls when it closes: sets the current task over if it is of this kind.
  static void EndCurrent(PopTaskType type);
  // Also disposes of it at once.
  static void ForceCloseCurrentTask(PopTaskType typefilter);
  // Forgets every task without ending it.
  static void ClearAll();

  static void Pause();
  static void Resume();
  static void OnFrameUpdate(int64_t time, int delta);
  // Lets the current task end itself if its panel is gone.
  static void CheckCurTask();
};

}  // namespace Tessel
