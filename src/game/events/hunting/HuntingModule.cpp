#include "game/events/hunting/HuntingModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<HuntingModule> kRegistration(GameModule::Hunting);

}  // namespace
}  // namespace Tessel
