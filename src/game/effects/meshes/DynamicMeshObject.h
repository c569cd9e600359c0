#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// A sprite that is drawn as a mesh.
// TODO(effects)
class DynamicMeshObject : public Component {
 public:
  Ref<Sprite> GetSprite() const { return nullptr; }
};

}  // namespace Tessel
