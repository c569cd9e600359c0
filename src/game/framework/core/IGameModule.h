#pragma once

#include "game/Prelude.h"
#include "game/framework/core/GameModule.h"

namespace Tessel {

// The state and rules of one feature, alive for the whole run.
class IGameModule : public Object {
 public:
  virtual GameModule ModuleId() const = 0;
  virtual void InitData() = 0;
  // Read once, at registration: a module that asks for frames only later is never ticked.
  virtual bool IsNeedFrameUpdate() const = 0;
  virtual bool IsActive() const = 0;
  virtual void Dispose() = 0;
  // Milliseconds of the game clock.
  virtual void DoFrameUpdate(int64_t time, int delta) = 0;
  // Runs once the static data and its indexes are ready.
  virtual void OnStaticInit() = 0;
};

}  // namespace Tessel
