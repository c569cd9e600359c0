#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// The ambient creatures of the map.
// TODO(map/view): declared only as far as the map model calls it.
class MDecoEffect : public Component {
 public:
  Handle<Node> Root() const { return nullptr; }
};

}  // namespace Tessel
