#pragma once

// On-screen controls that follow one finger. Places are screen pixels and directions radians.

#include <string>

#include "game/Prelude.h"

namespace engine {
class Painter;
class Texture;
}  // namespace engine

namespace Tessel {

class IJoyStick : public Object {
 public:
  virtual bool PadVisible() const = 0;
  virtual void SetPadVisible(bool visible) = 0;
  virtual bool FingerTouching() const = 0;
  virtual float StressDirection() const = 0;
  virtual float StressForce() const = 0;
  // Tilts the stick for a moment, as a key does.
  virtual void StressStick(int64_t time, float direction) = 0;
};

// A stick on a pad in the lower left corner, which hands its direction and force to GameInput.
class JoyStick : public IJoyStick {
 public:
  JoyStick(const std::string& stickTexture, const std::string& padTexture);

  void OnFrame(int64_t time, int delta);
  void StressStick(int64_t time, float direction) override;
  void ReleaseTouch();
  void Dispose() { _padVisible = false; }

  bool PadVisible() const override { return _padVisible; }
  void SetPadVisible(bool visible) override { _padVisible = visible; }
  bool FingerTouching() const override { return _fingerTouchId >= 0; }
  float StressDirection() const override { return _stressDirection; }
  float StressForce() const override { return _stressForce; }
  bool Active() const { return _padVisible; }
  int FingerTouchId() const { return _fingerTouchId; }
  Vec2 StickPosition() const { return _stickCenter; }
  Vec2 PadCenter() const { return _padCenter; }
  std::string StatusText() const;

 private:
  void DoSyncPadPosition(int64_t time);
  void Draw(Painter& painter);

  Ref<Texture> _stickTexture;
  Ref<Texture> _padTexture;
  float _halfStickSize;
  float _halfPadSize;
  Vec2 _padCenter;
  Vec2 _stickCenter;
  int _fingerTouchId = -1;
  int64_t _resetStamp = 0;
  float _stressDirection = 0;
  float _stressForce = 0;
  bool _stickNeedRefresh = false;
  bool _padVisible = true;
};

// Reports which way a finger moves, unless it lands near the right or the top edge.
class TouchHelper {
 public:
  void OnFrame(int64_t time, int delta);
  void ReleaseTouch() { *this = {}; }
  void Dispose() {}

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
