#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Its node is where a building's tips are anchored. The four distances, in world units, span a box around it.
class ObjHudNode : public Component {
 public:
  bool Setted() const { return left != 0 || top != 0 || right != 0 || down != 0; }
  void Describe(Fields& fields) override;

  float left = 0;
  float top = 0;
  float right = 0;
  float down = 0;
};

}  // namespace Tessel
