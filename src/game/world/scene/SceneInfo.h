#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MapItemBase;

// The state of the loaded scene.
// TODO(world)
class SceneInfo : public Object {
 public:
  Ref<MapItemBase> FindItemByUniqueID(int spriteId, MSpriteType type) const { return nullptr; }
};

}  // namespace Tessel
