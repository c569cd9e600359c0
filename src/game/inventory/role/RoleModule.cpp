#include "game/inventory/role/RoleModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<RoleModule> kRegistration(GameModule::Role);

}  // namespace
}  // namespace Tessel
