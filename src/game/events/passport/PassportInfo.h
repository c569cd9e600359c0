#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The progress in one season pass.
// TODO(events)
class PassportInfo : public Object {
 public:
  std::string ExportToJson() const { return {}; }
  int DataId() const { return 0; }
};

}  // namespace Tessel
