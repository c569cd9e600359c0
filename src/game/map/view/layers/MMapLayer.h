#pragma once

#include "game/map/view/layers/LayerDisplay.h"

namespace Tessel {

// The view of a sprite layer: the parent of its sprites' views.
class MMapLayer : public LayerDisplay {
 public:
  void updateView() override;
};

}  // namespace Tessel
