#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// The flare of a light.
// TODO(effects)
class GLightFlareCrtl : public Component {
 public:
};

}  // namespace Tessel
