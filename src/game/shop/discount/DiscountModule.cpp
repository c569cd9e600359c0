#include "game/shop/discount/DiscountModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<DiscountModule> kRegistration(GameModule::Discount);

}  // namespace
}  // namespace Tessel
