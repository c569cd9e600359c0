#include "game/orders/ship/ShipOrderModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<ShipOrderModule> kRegistration(GameModule::ShipOrder);

}  // namespace
}  // namespace Tessel
