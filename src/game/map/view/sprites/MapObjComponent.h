#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

class MBaseSpriteInfo;

// Leads from a map object's node to its sprite.
// TODO(map/view)
class MapObjComponent : public Component {
 public:
  Ref<MBaseSpriteInfo> SpriteInfo() const { return nullptr; }
};

}  // namespace Tessel
