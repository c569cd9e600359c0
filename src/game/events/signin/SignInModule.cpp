#include "game/events/signin/SignInModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<SignInModule> kRegistration(GameModule::SignIn);

}  // namespace
}  // namespace Tessel
