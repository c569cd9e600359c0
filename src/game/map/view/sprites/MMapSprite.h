#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class BaseSpriteRender;
class MSpriteInfo;

// The view of one object on a sprite layer.
// TODO(map/view): declared only as far as the map model calls it.
class MMapSprite : public DisplayComponent {
 public:
  void bindData(MSpriteInfo& /*info*/) {}
  Ref<BaseSpriteRender> Render() const { return nullptr; }
  Handle<Node> GetRenderFullObject() const { return nullptr; }
  Vec3 GetMaxPos() const { return {}; }
  Vec3 GetMinPos() const { return {}; }
  void UpdateComp() {}
  void OnLightRender() {}
  void OnUnLightRender() {}
  void DesTroyNoNeedRender() {}
};

}  // namespace Tessel
