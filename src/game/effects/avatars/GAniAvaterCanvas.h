#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Renders a model into a texture.
// TODO(effects)
class GAniAvaterCanvas : public Component {
 public:
  Ref<RenderTexture> RenderRt() const { return nullptr; }
};

}  // namespace Tessel
