#pragma once

#include "game/map/view/sprites/MapResRender.h"

namespace Tessel {

// Draws an ambient creature, above the map's objects.
class MapDecoEffectRender : public MapResRender {
 protected:
  Looks FindLooks() const override;
  void OnMapResLoadOK(Node& go, ModelKind kind) override;
};

}  // namespace Tessel
