#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace engine {
class Sprite;
}

namespace engine {
class Font;
}

namespace Tessel {

// The lists of what can be loaded, and the sprites of the terrain.
// TODO(resources)
class AssetsModule : public BaseGameModule {
 public:
  AssetsModule() { _moduleId = GameModule::Assets; }

  Ref<Sprite> GetSprite(const std::string& name) const { return nullptr; }
  std::vector<Ref<Sprite>> GetSprites(const std::string& key) const { return {}; }

  Ref<Font> GetFontByKey(const std::string& name) const { return nullptr; }
};

}  // namespace Tessel
