#include "game/orders/market/MarketModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<MarketModule> kRegistration(GameModule::Market);

}  // namespace
}  // namespace Tessel
