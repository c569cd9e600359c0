#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Draws the model of one sprite.
// TODO(map/view): declared only as far as the map model calls it.
class BaseSpriteRender : public Object {
 public:
  virtual void OnEditStart() {}
  virtual void OnEditEnd() {}
  virtual void OnEditStateChange(int /*c*/, const std::string& /*layerName*/) {}
};

}  // namespace Tessel
