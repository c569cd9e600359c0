#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The animal companions.
// TODO(events)
class PartnerModule : public BaseGameModule {
 public:
  PartnerModule() { _moduleId = GameModule::Partner; }

  void InitStaticData() {}
};

}  // namespace Tessel
