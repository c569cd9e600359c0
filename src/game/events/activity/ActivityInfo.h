#pragma once

#include "game/Prelude.h"

namespace Tessel {

class Activity;

enum class ActivityType { None, Mission, Flower };
enum class ActivityState { WaitOpen, Open, Close };

// One time-limited event.
// TODO(events)
class ActivityInfo : public Object {
 public:
  ActivityState State() const { return ActivityState::WaitOpen; }

  std::string ExportToJson() const { return {}; }
  ActivityType AcType() const { return ActivityType::None; }
  int ID() const { return 0; }
  Ref<Activity> ActivityData() const { return nullptr; }
  int GetMainMapID() const { return 0; }
  void TryShowItemChange() {}
};

}  // namespace Tessel
