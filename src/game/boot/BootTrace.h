#pragma once

#include "game/sdk/analytics/BI.h"

namespace Tessel {

// Sends an analytics event with "duration": the seconds since the previous step of the boot or the login.
void TraceBootStep(const std::string& bievent, BiParams params = {});

}  // namespace Tessel
