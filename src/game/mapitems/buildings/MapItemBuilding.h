#pragma once

#include "game/Prelude.h"

namespace Tessel {

// A building on the map.
// TODO(mapitems)
class MapItemBuilding : public Object {
 public:
  void DropDown() {}
};

}  // namespace Tessel
