#include "game/shop/bank/BankModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<BankModule> kRegistration(GameModule::Bank);

}  // namespace
}  // namespace Tessel
