#include "game/events/activity/ActivityModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<ActivityModule> kRegistration(GameModule::Activity);

}  // namespace
}  // namespace Tessel
