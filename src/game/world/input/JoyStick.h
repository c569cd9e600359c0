#pragma once

// On-screen controls that follow one finger. Places are screen pixels and directions radians.

#include <string>

#include "game/Prelude.h"

namespace engine {
class Painter;
class Texture;
}  // namespace engine

namespace Tessel {

// A stick on a pad in the lower left corner, which hands its direction and force to GameInput.
class JoyStick : public Object {
 public:
  JoyStick(const std::string& stickTexture, const std::string& padTexture);

  void OnFrame(int time, int delta);
  // Tilts the stick for a moment, as a key does.
  void StressStick(int time, float direction);
  void ReleaseTouch();
  void Dispose() { _padVisible = false; }

  bool PadVisible() const { return _padVisible; }
  void SetPadVisible(bool visible) { _padVisible = visible; }
  bool FingerTouching() const { return _fingerTouchId >= 0; }
  float StressDirection() const { return _stressDirection; }
  float StressForce() const { return _stressForce; }
  Vec2 StickPosition() const { return _stickCenter; }
  Vec2 PadCenter() const { return _padCenter; }
  std::string StatusText() const;

 private:
  void DoSyncPadPosition(int time);
  void Draw(Painter& painter);

  Ref<Texture> _stickTexture;
  Ref<Texture> _padTexture;
  float _halfStickSize;
  float _halfPadSize;
  Vec2 _padCenter;
  Vec2 _stickCenter;
  int _fingerTouchId = -1;
  int _resetStamp = 0;
  float _stressDirection = 0;
  float _stressForce = 0;
  bool _stickNeedRefresh = false;
  bool _padVisible = true;
};

// Reports which way a finger moves, unless it lands near the right or the top edge.
class TouchHelper {
 public:
  void OnFrame(int time, int delta);
  void ReleaseTouch() { *this = {}; }

  Vec2 TouchCenter() const { return _touchCenter; }
  bool FingerTouching() const { return _fingerTouchId >= 0; }
  float StressDirection() const { return _stressDirection; }
  bool Stressed() const { return _stressed; }

 private:
  Vec2 _touchCenter;
  int _fingerTouchId = -1;
  float _stressDirection = 0;
  bool _stressed = false;
};

}  // namespace Tessel
