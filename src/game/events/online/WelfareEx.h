#pragma once

namespace Tessel {

// Queries on the WelfareActivities sheet.
// TODO(events)
class WelfareEx {
 public:
  static void InitOnlineAwards() {}
};

}  // namespace Tessel
