#include "game/events/collections/CollectionsModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<CollectionsModule> kRegistration(GameModule::Collections);

}  // namespace
}  // namespace Tessel
