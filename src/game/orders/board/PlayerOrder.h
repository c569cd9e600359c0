#pragma once

#include "game/Prelude.h"

namespace Tessel {

// One order on the board.
// TODO(orders)
class PlayerOrder : public Object {
 public:
  int Index() const { return 0; }
  std::string ExportToJson() const { return {}; }
};

}  // namespace Tessel
