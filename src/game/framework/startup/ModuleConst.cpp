/*
 * Joins hosts and service names by plain concatenation, so the start configuration must have been
 * read first.
 */
#include "game/framework/startup/ModuleConst.h"

#include "game/framework/startup/StaticDataConst.h"

namespace Tessel {

void ModuleConst::refreshGameServerUrl() {
  GAME_SERVER_URL = StaticDataConst::ServerHost + GAME_SERVICE;
  VERSION_SERVER_URL = StaticDataConst::CassetsHost + VERSION_SERVICE;
  FEEDBACK_SERVER_URL = StaticDataConst::FeedbackUrl;
}

}  // namespace Tessel
