#include "game/inventory/buffs/BuffModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<BuffModule> kRegistration(GameModule::Buff);

}  // namespace
}  // namespace Tessel
