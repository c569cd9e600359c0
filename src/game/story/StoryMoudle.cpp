#include "game/story/StoryMoudle.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<StoryMoudle> kRegistration(GameModule::Story);

}  // namespace
}  // namespace Tessel
