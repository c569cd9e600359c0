#include "game/net/login/PlayerModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<PlayerModule> kRegistration(GameModule::Player);

}  // namespace
}  // namespace Tessel
