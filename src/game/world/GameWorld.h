#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MSpriteInfo;

// Loads and switches the maps, and edits the loaded one.
// TODO(world)
class GameWorld {
 public:
  static GameWorld& GetIns() {
    static GameWorld instance;
    return instance;
  }

  Ref<MSpriteInfo> AddSprite(MSpriteType type, int resId, int rowIndex, int colIndex, int spriteId, bool sort,
                             int16_t ptyIndex) {
    return nullptr;
  }
};

}  // namespace Tessel
