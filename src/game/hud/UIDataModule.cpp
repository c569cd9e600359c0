#include "game/hud/UIDataModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<UIDataModule> kRegistration(GameModule::UIData);

}  // namespace
}  // namespace Tessel
