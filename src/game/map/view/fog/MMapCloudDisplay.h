#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace engine {
class MeshRenderer;
class Sprite;
}  // namespace engine

namespace Tessel {

class MCloudInfo;

// The cloud over one fog cell, which fades out when the cell opens. A cell that is open from the start never draws.
class MMapCloudDisplay : public DisplayComponent {
 public:
  void bindData(MCloudInfo& cell);
  Ref<MCloudInfo> Data() const { return _data; }

  void updateView() override;
  void updatePos() override;
  void disposeView() override;

  // The opacity.
  virtual float Transparent() const { return _transparent; }
  virtual void SetTransparent(float opacity);
  // Called once: as soon as the next picture shows, or a moment into the fade-out.
  void OnSetInVisibleNotify(Action call) { CallBack = std::move(call); }
  void WillBeOpen() {}
  int getCellRenderOrder(bool onlylayerorder) const;

 private:
  void BuildDisplay();
  int GetNum() const;
  void ShowEdge();
  void ShowFull();
  void Show(const std::string& picture, Vec2 stretch, float opacity);
  void ExtuceWithSprite(Sprite& sprite, Vec2 stretch);
  void Fade2Alpha();
  void OnFadeOver();

  Ref<MCloudInfo> _data;
  Handle<MeshRenderer> _cloudRender;
  PropertyBlock _block;
  Vec2 _baseOffset;  // Map pixels that put the shared quad on the picture's pivot.
  Vec2 _jitter;
  float _transparent = 1;
  TweenHandle _fade;
  Action CallBack;
};

}  // namespace Tessel
