#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Sprite;
class SpriteAtlas;

// Serves templates whose atlas is neither open nor in the package: their sprites stay clear until it is delivered.
class AtlasBinding {
 public:
  using Delivery = std::function<void(Ref<SpriteAtlas> atlas)>;

  // Is asked for an atlas by its tag, and may deliver at once, frames later or never.
  using Provider = std::function<void(const std::string& tag, Delivery deliver)>;

  static void SetProvider(Provider provider);

  // Empty without a provider.
  static Ref<Sprite> LateSprite(const std::string& path);
};

}  // namespace engine
