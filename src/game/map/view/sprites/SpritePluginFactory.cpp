/*
 * Picks the plug-in for a decoration effect by its effect type and initialises it with the
 * sprite's info before handing it out. Other sprite types, and effect types without a case, yield
 * an empty reference.
 */
#include "game/map/view/sprites/SpritePluginFactory.h"

#include "game/behaviour/ambient/AmbientPlugins.h"
#include "game/map/model/sprites/MDecoEffectInfo.h"

namespace Tessel {
namespace {

Ref<MBaseSpritePlugin> MakePlugin(MDecoEffectType type) {
  switch (type) {
    case MDecoEffectType::Seagull: return MakeRef<BirdPlugin>();
    case MDecoEffectType::Buttlefly: return MakeRef<ButterflyPlugin>();
    case MDecoEffectType::Crab: return MakeRef<CrabPlugin>();
    case MDecoEffectType::Cock: return MakeRef<CockPlugin>();
    default: return nullptr;
  }
}

}  // namespace

Ref<MBaseSpritePlugin> SpritePluginFactory::createPlugin(MBaseSpriteInfo& sprite) {
  return sprite.SpriteType() == MSpriteType::DecoEffect ? createDecoPlug(dynamic_cast<MDecoEffectInfo*>(&sprite))
                                                        : nullptr;
}

// Accepts null, which is what the dynamic_cast in createPlugin gives when the object is not an
// MDecoEffectInfo.
Ref<MBaseSpritePlugin> SpritePluginFactory::createDecoPlug(MDecoEffectInfo* info) {
  Ref<MBaseSpritePlugin> plugin = info ? MakePlugin(info->GetEffectType()) : nullptr;
  if (plugin) plugin->init(*info);
  return plugin;
}

}  // namespace Tessel
