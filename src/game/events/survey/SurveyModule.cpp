#include "game/events/survey/SurveyModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<SurveyModule> kRegistration(GameModule::Survey);

}  // namespace
}  // namespace Tessel
