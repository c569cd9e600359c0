#include "game/hud/getway/GetWayMoudule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<GetWayMoudule> kRegistration(GameModule::GetWay);

}  // namespace
}  // namespace Tessel
