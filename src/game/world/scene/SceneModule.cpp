#include "game/world/scene/SceneModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<SceneModule> kRegistration(GameModule::Scene);

}  // namespace
}  // namespace Tessel
