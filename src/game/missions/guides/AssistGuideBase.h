#pragma once

#include "game/Prelude.h"

namespace Tessel {

// One of the assistant's guides.
// TODO(missions)
class AssistGuideBase : public Object {
 public:
  int ID() const { return 0; }
  std::string ExportToJson() const { return {}; }
};

}  // namespace Tessel
