#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
}

namespace Tessel {

// The timing of one step of a camera animation.
class MapCameraStep {
 public:
  using TimeFunc = float (*)(float);

  // Seconds left; 0 or less once the step has ended.
  float NeedTime() const { return _timeLength <= 0 || _timeLength < _timeCount ? -1 : _timeLength - _timeCount; }

 protected:
  MapCameraStep(float seconds, TimeFunc easing) : _timeLength(seconds), _timeFunc(easing) {}

  // Returns the eased share of the way.
  float Advance(float seconds);

  float _timeLength;
  float _timeCount = 0;
  TimeFunc _timeFunc;
};

// An eased move. Without a length it is a jump.
class MapCameraViewPointInfo : public MapCameraStep {
 public:
  MapCameraViewPointInfo(Vec3 target, float seconds, TimeFunc easing)
      : MapCameraStep(seconds, easing), _target(target) {}

  Vec3 Target() const { return _target; }
  void Tigger(Camera& camera);
  void Update(Camera& camera, float seconds);

 private:
  Vec3 _target;
  Vec3 _start;
};

// An eased zoom. Towards a size of 0 or less it only takes its time.
class MapCameraViewSizeInfo : public MapCameraStep {
 public:
  MapCameraViewSizeInfo(float size, float seconds, TimeFunc easing)
      : MapCameraStep(seconds, easing), _targetOrthographicSize(size) {}

  void Tigger(Camera& camera);
  void Update(Camera& camera, float seconds);

 private:
  float _targetOrthographicSize;
  float _startOrthographicSize = 0;
};

}  // namespace Tessel
