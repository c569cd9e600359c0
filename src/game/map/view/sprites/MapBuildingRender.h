#pragma once

#include "game/map/view/sprites/MapResRender.h"

namespace Tessel {

// Draws a building in the variant that its sprite has.
class MapBuildingRender : public MapResRender {
 public:
  // Zero for a model without an anchor node.
  Vec3 GetMinPos() const override { return AnchorNode() ? MapResRender::GetMinPos() : Vec3(); }

 protected:
  Looks FindLooks() const override;
};

}  // namespace Tessel
