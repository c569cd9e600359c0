#pragma once

#include <list>

#include "game/Prelude.h"
#include "game/framework/core/SimpleTask.h"
#include "game/map/view/placement/JellyBounce.h"

namespace Tessel {

// Plays the jelly bounce on the views of map objects, one at a time on each.
class TransformQTask : public SimpleTask {
 public:
  static TransformQTask& GetQTask();

  // The footprint is in cells; a cell is `cellsize` map pixels wide, and `pointPix` of those make a world unit.
  void ApplyQTaskData(Node* tran, int rowSize, int colSize, Action act = nullptr, int cellsize = 64,
                      int pointPix = 100);

  int TaskType() const override { return 0; }
  void Dispose() override { _isDone = true; }
  void DoFrameUpdate(int64_t time, int delta) override;

 private:
  struct QTaskData {
    void Frame();

    Handle<Node> node;
    Action callback;
    float centerHeight = 0;
    Vec3 originalPos;
    Quat originalRot;
    Vec3 originalScale;
    JellyBounce bounce;
  };

  std::list<QTaskData> _taskList;  // A callback may start another bounce during the walk.
  bool _add = false;
};

}  // namespace Tessel
