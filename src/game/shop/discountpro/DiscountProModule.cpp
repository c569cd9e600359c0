#include "game/shop/discountpro/DiscountProModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<DiscountProModule> kRegistration(GameModule::DiscountPro);

}  // namespace
}  // namespace Tessel
