#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace Tessel {

class MFuncPoint;
class MMapInfo;

// The view of a function point: a pin that only the developer panel shows, and the source of the point's sound.
class MPinView : public DisplayComponent {
 public:
  void bindData(MFuncPoint& pdata, MMapInfo& map);
  Ref<MFuncPoint> Data() const { return _data; }

  void updateView() override;
  void updatePos() override;
  void disposeView() override { GetNode().Destroy(); }

  void UpdateSound();
  void Breathe();
  void EndBreathe();

 protected:
  void OnStart() override;

 private:
  void PlaySound();
  void OnPlayBack(Handle<AudioSource> source);
  void ApplyRange();

  Ref<MFuncPoint> _data;
  Handle<MMapInfo> _map;
  Handle<SpriteRenderer> _render;
  Handle<AudioSource> _source;
};

}  // namespace Tessel
