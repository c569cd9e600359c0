#pragma once

#include "game/map/view/sprites/MapResRender.h"

namespace Tessel {

// Draws a piece of scenery.
class MapDecorateRender : public MapResRender {
 protected:
  Looks FindLooks() const override;
};

}  // namespace Tessel
