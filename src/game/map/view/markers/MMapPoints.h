#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// The point-out markers of the map.
// TODO(map/view): declared only as far as the map model calls it.
class MMapPoints : public Component {
 public:
  Handle<Node> RootPoint() const { return nullptr; }
};

}  // namespace Tessel
