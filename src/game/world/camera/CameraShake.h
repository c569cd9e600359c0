#pragma once

#include "game/Prelude.h"

namespace Tessel {

struct ShakeData {
  int ShakeTime = 0;  // Milliseconds.
  int offsetX = 0;    // Thousandths of a world unit.
  int offsetY = 0;
  int Speed = 0;  // Thousandths of a radian a frame.
};

// Swings the camera along a line, and at the end puts it back where the shake began.
class CameraShake {
 public:
  void initData(const ShakeData& data, Node& camera);
  void OnFrame(int milliseconds);
  bool IsShaking() const { return _isShaking; }

 private:
  ShakeData _data;
  Handle<Node> _camera;
  Vec3 _originalPos;
  int _leftTime = 0;
  float _angle = 0;
  bool _isShaking = false;
};

}  // namespace Tessel
