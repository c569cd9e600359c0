#pragma once

namespace Tessel {

// Queries on the Activity sheet.
// TODO(events)
class ActivityEx {
 public:
  static void InitReward() {}
};

}  // namespace Tessel
