#pragma once

#include "game/framework/core/IGameModule.h"
#include "game/framework/core/Registry.h"

namespace Tessel {

using ModuleRegistry = Registry<GameModule, IGameModule>;

// Names the class that start-up creates for a module id. In the module's source file:
//
//   const ModuleRegistration<RoleModule> kRegistration(GameModule::Role);
template <class T>
using ModuleRegistration = ModuleRegistry::Entry<T>;

}  // namespace Tessel
