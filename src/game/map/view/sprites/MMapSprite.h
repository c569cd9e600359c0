#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class BaseSpriteRender;
class MBaseSpriteInfo;
class MSpriteInfo;

// The view of one object on a sprite layer. It decides whether the object shows at all and places it; its renderer,
// made on the first show, does the rest.
class MMapSprite : public DisplayComponent {
 public:
  void bindData(MSpriteInfo& cell);
  Ref<MSpriteInfo> Data() const { return _data; }
  Ref<MBaseSpriteInfo> SpriteInfo() const;
  Ref<BaseSpriteRender> Render() const { return _render; }

  void updateView() override;
  void updatePos() override;
  void disposeView() override;

  // Has the next update apply the sorting orders anew.
  void ForceUpdateDis();
  // Starts the tween effect that the sprite asks for.
  void UpdateComp();
  void OnLightRender();
  void OnUnLightRender();
  void DesTroyNoNeedRender() {}

  // Where markers and tips attach, above the model and at its foot, in world units.
  Vec3 GetMaxPos() const;
  Vec3 GetMinPos() const;
  // What a story's camera follows.
  Handle<Node> FollowTarget() const;
  Handle<Node> GetRenderFullObject() const;

 private:
  bool IsShown() const;
  bool HasLeftItsCell() const;
  void OnDispose();

  Ref<MSpriteInfo> _data;
  Ref<BaseSpriteRender> _render;
};

}  // namespace Tessel
