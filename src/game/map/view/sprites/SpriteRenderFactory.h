#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/map/model/bridge/SpriteFactories.h"

namespace Tessel {

// Makes the renderer that suits a map sprite.
// TODO(map/view)
class SpriteRenderFactory : public IMapSpriteRenderFactory, public XSingleton<SpriteRenderFactory> {
 public:
  Ref<BaseSpriteRender> createRender(MBaseSpriteInfo& sprite) override { return nullptr; }
};

}  // namespace Tessel
