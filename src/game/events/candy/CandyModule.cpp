#include "game/events/candy/CandyModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<CandyModule> kRegistration(GameModule::Candy);

}  // namespace
}  // namespace Tessel
