#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class Effect;

// Plays the frames of an Effect row on the game clock. A looping effect runs until its owner recycles it.
class FrameEffectItemLogic : public BaseUIItem {
 public:
  // `reverse` mirrors it, `factor` scales it, and with `recyle` it returns to the pool at its end.
  void RefreshUI(int effectId, bool reverse, float factor, bool recyle);
  void ResetIndex() { _curFrame = 0; }

 private:
  void OnInit() override;
  void OnUpdate() override;

  void ShowFrame();
  void End();

  Ref<Effect> _effectData;
  Handle<Image> _sprite;
  int _maxFrame = 0;
  int _curFrame = 0;
  bool _loop = false;
  bool _recyle = true;

  // Milliseconds.
  int _leftTime = 0;
  int _delay = 0;
  int _frameGap = 0;
  int64_t _endStamp = 0;
};

}  // namespace Tessel
