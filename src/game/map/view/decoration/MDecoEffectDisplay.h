#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class BaseSpriteRender;
class MDecoEffectInfo;

// The view of one ambient creature. Its first show also gives the creature its behaviour.
class MDecoEffectDisplay : public DisplayComponent {
 public:
  void bindData(MDecoEffectInfo& info);
  Ref<BaseSpriteRender> Render() const { return _render; }

  void updateView() override;
  void updatePos() override;
  void disposeView() override;

 private:
  Ref<MDecoEffectInfo> _data;
  Ref<BaseSpriteRender> _render;
};

}  // namespace Tessel
