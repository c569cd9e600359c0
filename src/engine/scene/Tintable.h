#pragma once

#include "engine/base/Math.h"

namespace engine {

// A component whose colour a clip can animate.
class Tintable {
 public:
  virtual Color Tint() const = 0;
  virtual void SetTint(Color color) = 0;

 protected:
  ~Tintable() = default;
};

}  // namespace engine
