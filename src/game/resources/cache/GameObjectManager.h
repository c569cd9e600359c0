#pragma once

#include "game/resources/ResourceType.h"
#include "game/resources/cache/CallBackParms.h"

namespace Tessel {

// Loads templates, sprites, clips and other assets by key, and keeps them while they are used.
// TODO(resources)
class GameObjectManager {
 public:
  static GameObjectManager& GetIns() {
    static GameObjectManager instance;
    return instance;
  }

  void LoadObject(const std::string& bundleUrl, OnLoadOver onLoadOver, std::any parms, ResourceType type,
                  Object* source, bool useResource) {}
};

}  // namespace Tessel
