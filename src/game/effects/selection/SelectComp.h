#pragma once

#include "game/map/view/components/IComp.h"

namespace Tessel {

// Plays the fade, blink or pulse that a sprite asks for.
// TODO(effects)
class SelectComp : public IComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override {}
  void UpdateDisplay() override {}
};

}  // namespace Tessel
