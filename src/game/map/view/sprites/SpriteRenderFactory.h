#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/map/model/bridge/SpriteFactories.h"

namespace Tessel {

// Makes the renderer that suits a map sprite.
class SpriteRenderFactory : public IMapSpriteRenderFactory, public XSingleton<SpriteRenderFactory> {
 public:
  // Empty, with a logged error, for a type that has none.
  Ref<BaseSpriteRender> createRender(MBaseSpriteInfo& sprite) override;
};

}  // namespace Tessel
