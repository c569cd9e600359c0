#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"

namespace Tessel {

// A view that lives on a node of its own.
// TODO(map/view): declared only as far as the map model calls it.
class DisplayComponent : public Component, public MDisplay {
 public:
  void updateView() override {}
  void updatePos() override {}
  void disposeView() override {}
  Handle<Node> DisplayObject() override { return &GetNode(); }
};

}  // namespace Tessel
