#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The progress in one season pass.
// TODO(events)
class PassportInfo : public Object {
 public:
  std::string ExportToJson() const { return {}; }
};

}  // namespace Tessel
