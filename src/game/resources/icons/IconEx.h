#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Queries on the Icon sheet.
// TODO(resources)
class IconEx {
 public:
  static std::string GetIconPathByIconId(int iconId) { return {}; }
};

}  // namespace Tessel
