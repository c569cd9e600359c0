#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/map/model/bridge/SpriteFactories.h"

namespace Tessel {

class MDecoEffectInfo;

// Makes the plug-in that moves an ambient creature. Any other sprite gets none.
class SpritePluginFactory : public IMapSpritePluginFactory, public XSingleton<SpritePluginFactory> {
 public:
  Ref<MBaseSpritePlugin> createPlugin(MBaseSpriteInfo& sprite) override;
  static Ref<MBaseSpritePlugin> createDecoPlug(MDecoEffectInfo* info);
};

}  // namespace Tessel
