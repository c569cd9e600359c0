// The factories through which the map view gives a sprite its renderer and its behaviour.
#pragma once

#include "game/Prelude.h"

namespace Tessel {

class BaseSpriteRender;
class MBaseSpriteInfo;
class MBaseSpritePlugin;

class IMapSpriteRenderFactory : public Object {
 public:
  virtual Ref<BaseSpriteRender> createRender(MBaseSpriteInfo& sprite) = 0;
};

class IMapSpritePluginFactory : public Object {
 public:
  virtual Ref<MBaseSpritePlugin> createPlugin(MBaseSpriteInfo& sprite) = 0;
};

}  // namespace Tessel
