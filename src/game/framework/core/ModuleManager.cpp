/*
 * Keeps the modules in two lists, split by whether they want frames, and carries out each
 * life-cycle step by walking them. While the frame pass runs the lists stay as they are:
 * registrations and removals wait in _adding and _deling, and DoFrameUpdate replays them through
 * the same two methods once _isUpdating is false again. FindModule scans only the two lists, so a
 * waiting or disposed module is not found.
 */
#include "game/framework/core/ModuleManager.h"

namespace Tessel {

void ModuleManager::registerMoudle(Ref<IGameModule> module) {
  Modules& list = _isUpdating ? _adding : ListFor(*module);
  list.push_back(std::move(module));
}

void ModuleManager::unregisterMoudle(Ref<IGameModule> module) {
  if (_isUpdating) return _deling.push_back(std::move(module));

  // IsNeedFrameUpdate is asked again here, so it must still give its answer from registration for
  // the right list to be searched.
  RemoveFirst(ListFor(*module), module);
  module->Dispose();
}

Handle<IGameModule> ModuleManager::FindModule(GameModule moduleId) const {
  for (const Modules* list : {&_simpleModules, &_updateModules}) {
    for (const auto& module : *list) {
      if (module->ModuleId() == moduleId) return module.Get();
    }
  }
  return nullptr;
}

void ModuleManager::InitData() {
  CallEach(_simpleModules, &IGameModule::InitData);
  CallEach(_updateModules, &IGameModule::InitData);
}

void ModuleManager::StaticDataInit() {
  CallEach(_simpleModules, &IGameModule::OnStaticInit);
  CallEach(_updateModules, &IGameModule::OnStaticInit);
}

void ModuleManager::DoFrameUpdate(int64_t time, int delta) {
  _isUpdating = true;
  for (size_t i = 0; i < _updateModules.size(); ++i) {
    if (_updateModules[i]->IsActive()) _updateModules[i]->DoFrameUpdate(time, delta);
  }
  _isUpdating = false;

  // Additions go first, so a module both registered and removed during the pass is already in its
  // list when the removal looks for it.
  for (const auto& module : std::exchange(_adding, {})) registerMoudle(module);
  for (const auto& module : std::exchange(_deling, {})) unregisterMoudle(module);
}

void ModuleManager::ClearModules() {
  for (Modules* list : {&_updateModules, &_simpleModules}) {
    CallEach(*list, &IGameModule::Dispose);
    // Disposed modules stay in memory, since the modules and services disposed after them may still read them.
    _disposed.insert(_disposed.end(), list->begin(), list->end());
    list->clear();
  }
}

ModuleManager::Modules& ModuleManager::ListFor(const IGameModule& module) {
  return module.IsNeedFrameUpdate() ? _updateModules : _simpleModules;
}

void ModuleManager::CallEach(const Modules& modules, void (IGameModule::*step)()) {
  // Walks by index and rereads the size, since a step may register further modules and make the
  // vector reallocate. Those that join this same list are reached too.
  for (size_t i = 0; i < modules.size(); ++i) {
    const Ref<IGameModule>& module = modules[i];
    (*module.*step)();
  }
}

}  // namespace Tessel
