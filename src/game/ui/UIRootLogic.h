#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Names the five layers in the UI root's template.
class UIRootLogic : public Component {
 public:
  void Describe(Fields& fields) override;

  Handle<Node> MapRoot;
  Handle<Node> BackRoot;
  Handle<Node> PopRoot;
  Handle<Node> TipRoot;
  Handle<Node> TopRoot;
};

}  // namespace Tessel
