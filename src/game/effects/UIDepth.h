#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Gives what is below it a place in the draw order: widgets when `isUI`, else renderers.
class UIDepth : public Component {
 public:
  void Describe(Fields& fields) override;

  int order = 0;
  bool isUI = true;

 private:
  void OnStart() override;
};

}  // namespace Tessel
