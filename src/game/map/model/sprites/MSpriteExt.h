#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MSpriteInfo;

// The pool of sprite records. A record is registered with `MapHelper` for as long as it is handed out.
class MSpriteExt {
 public:
  // Empty for the type `None` or an id below 1.
  static Ref<MSpriteInfo> applySprite(MSpriteType type, int spriteId);
  static void reclaimSprite(MSpriteInfo* sprext);
};

}  // namespace Tessel
