#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// A lamp that lights the map at night.
// TODO(effects)
class GNightPointLight : public Component {
 public:
  uint8_t m_gridRadius = 6;
  Handle<Object> ArgsData;
};

}  // namespace Tessel
