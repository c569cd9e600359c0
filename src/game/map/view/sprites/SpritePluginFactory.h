#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/map/model/bridge/SpriteFactories.h"

namespace Tessel {

// Makes the plug-in that gives a map sprite its behaviour.
// TODO(map/view)
class SpritePluginFactory : public IMapSpritePluginFactory, public XSingleton<SpritePluginFactory> {
 public:
  Ref<MBaseSpritePlugin> createPlugin(MBaseSpriteInfo& sprite) override { return nullptr; }
};

}  // namespace Tessel
