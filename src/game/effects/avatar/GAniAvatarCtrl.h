#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// A 3D figure that a camera of its own draws into a texture.
// TODO(effects)
class GAniAvatarCtrl : public Component {
 public:
  void OnViewDirectionChanged() {}

  Handle<Node> m_TargetRoot;
  float m_ViewRotate = 0;
};

}  // namespace Tessel
