#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"

namespace Tessel {

// The entry point of the flower festival.
// TODO(events)
class FlowerFestivalManager : public XSingleton<FlowerFestivalManager> {
 public:
  static int ActivityId() { return Options::GetIntOption(OptionId::FLOWER_FESTIVAL_ACTIVITY_ID); }
  void Open() {}
};

}  // namespace Tessel
