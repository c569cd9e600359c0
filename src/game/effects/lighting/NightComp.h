#pragma once

#include "game/map/view/components/IComp.h"

namespace Tessel {

// Eases how strongly a model is lit at night.
// TODO(effects)
class NightComp : public IComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override {}
  void UpdateDisplay() override {}
};

}  // namespace Tessel
