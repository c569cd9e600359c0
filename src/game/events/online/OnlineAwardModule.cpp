#include "game/events/online/OnlineAwardModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<OnlineAwardModule> kRegistration(GameModule::OnlineAward);

}  // namespace
}  // namespace Tessel
