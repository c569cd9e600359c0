#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Gives the renderers below it a place in the draw order.
// TODO(effects)
class UIDepth : public Component {
 public:
  int order = 0;
  bool isUI = true;
};

}  // namespace Tessel
