#include "game/events/partner/PartnerModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<PartnerModule> kRegistration(GameModule::Partner);

}  // namespace
}  // namespace Tessel
