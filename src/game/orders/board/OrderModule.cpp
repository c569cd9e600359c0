#include "game/orders/board/OrderModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<OrderModule> kRegistration(GameModule::Order);

}  // namespace
}  // namespace Tessel
