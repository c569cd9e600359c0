#pragma once

namespace Tessel {

// The assistant's guides.
// TODO(missions)
class AssistGuideManager {
 public:
  static void Init() {}
};

}  // namespace Tessel
