#include "game/hud/functions/FunctionOpenModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<FunctionOpenModule> kRegistration(GameModule::FunctionOpen);

}  // namespace
}  // namespace Tessel
