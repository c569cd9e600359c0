#include "game/events/mail/MailModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<MailModule> kRegistration(GameModule::Mail);

}  // namespace
}  // namespace Tessel
