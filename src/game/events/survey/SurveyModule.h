#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The surveys.
// TODO(events)
class SurveyModule : public BaseGameModule {
 public:
  SurveyModule() { _moduleId = GameModule::Survey; }
};

}  // namespace Tessel
