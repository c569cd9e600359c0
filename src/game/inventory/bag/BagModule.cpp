#include "game/inventory/bag/BagModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<BagModule> kRegistration(GameModule::Bag);

}  // namespace
}  // namespace Tessel
