#include "game/inventory/workers/WorkerModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<WorkerModule> kRegistration(GameModule::Worker);

}  // namespace
}  // namespace Tessel
