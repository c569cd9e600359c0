#pragma once

#include <vector>

#include "game/framework/core/IGameModule.h"
#include "game/framework/core/ISubSystem.h"

namespace Tessel {

// Owns the game modules and passes the life-cycle calls on to them: frame-less modules first, each kind in the order
// of registration. Registrations and removals made during the frame pass take effect when it ends.
class ModuleManager : public ISubSystem {
 public:
  void registerMoudle(Ref<IGameModule> module);
  // Disposes the module, whether or not it was registered.
  void unregisterMoudle(Ref<IGameModule> module);

  // Most modules take their id only in InitData and cannot be found before.
  Handle<IGameModule> FindModule(GameModule moduleId) const;

  // Also empty when the module is of another class.
  template <class T>
  Handle<T> FindModule(GameModule moduleId) const {
    return FindModule(moduleId).As<T>();
  }

  void InitData() override;
  void StaticDataInit();
  void DoFrameUpdate(int64_t time, int delta) override;
  void DisposeData() override { ClearModules(); }
  // Frame-updated modules go first here.
  void ClearModules();

 private:
  using Modules = std::vector<Ref<IGameModule>>;

  Modules& ListFor(const IGameModule& module);
  static void CallEach(const Modules& modules, void (IGameModule::*step)());

  Modules _simpleModules;
  Modules _updateModules;
  bool _isUpdating = false;
  Modules _adding;
  Modules _deling;
  Modules _disposed;
};

}  // namespace Tessel
