#include "game/missions/MissionModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<MissionModule> kRegistration(GameModule::Mission);

}  // namespace
}  // namespace Tessel
