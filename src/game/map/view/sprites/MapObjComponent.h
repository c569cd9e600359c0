#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"

namespace Tessel {

// On the root of every loaded model: leads from a tapped collider back to its sprite.
class MapObjComponent : public Component {
 public:
  Ref<MBaseSpriteInfo> SpriteInfo() const { return _data; }
  void SetSpriteInfo(MBaseSpriteInfo* info) { _data = info; }

 private:
  Handle<MBaseSpriteInfo> _data;
};

}  // namespace Tessel
