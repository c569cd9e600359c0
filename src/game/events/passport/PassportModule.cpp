#include "game/events/passport/PassportModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<PassportModule> kRegistration(GameModule::Passport);

}  // namespace
}  // namespace Tessel
