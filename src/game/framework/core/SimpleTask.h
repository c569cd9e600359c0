#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Work that SimpleTaskManager ticks every frame until it is done, and then disposes.
class ISimpleTask : public Object {
 public:
  virtual int TaskType() const = 0;
  virtual void Dispose() = 0;
  virtual void DoFrameUpdate(int64_t time, int delta) = 0;
  virtual bool IsDone() const = 0;
};

class SimpleTask : public ISimpleTask {
 public:
  bool IsDone() const override { return _isDone; }

 protected:
  bool _isDone = false;
};

}  // namespace Tessel
