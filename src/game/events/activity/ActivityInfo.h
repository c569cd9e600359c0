#pragma once

#include "game/Prelude.h"

namespace Tessel {

enum class ActivityState { WaitOpen, Open, Close };

// One time-limited event.
// TODO(events)
class ActivityInfo : public Object {
 public:
  ActivityState State() const { return ActivityState::WaitOpen; }

  std::string ExportToJson() const { return {}; }
};

}  // namespace Tessel
