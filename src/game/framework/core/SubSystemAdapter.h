#pragma once

#include "game/Prelude.h"
#include "game/framework/core/ISubSystem.h"

namespace Tessel {

// Holds the UI's service slot and forwards to the UI manager, which derives from this class, overrides the hooks and
// installs itself with SetSubSystem. Until then the slot does nothing.
class SubSystemAdapter : public Object, public ISubSystem, public ILateUpdate {
 public:
  void SetSubSystem(SubSystemAdapter* ui) { _ins = ui; }

  void InitData() override;
  void DisposeData() override;
  void DoFrameUpdate(int64_t time, int delta) override;
  void DoLateFrame(int64_t time, int delta) override;

 protected:
  virtual void _initData() {}
  virtual void _disposeData() {}
  virtual void _doFrameUpdate(int64_t /*time*/, int /*delta*/) {}
  virtual void _doLateFrame(int64_t /*time*/, int /*delta*/) {}

 private:
  static inline Handle<SubSystemAdapter> _ins;
};

}  // namespace Tessel
