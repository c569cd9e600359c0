#include "game/events/notices/NoticeModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<NoticeModule> kRegistration(GameModule::Notice);

}  // namespace

}  // namespace Tessel
