#include "game/inventory/giftbag/GiftBagModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<GiftBagModule> kRegistration(GameModule::GiftBag);

}  // namespace
}  // namespace Tessel
