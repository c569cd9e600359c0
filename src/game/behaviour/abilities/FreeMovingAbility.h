#pragma once

#include "game/behaviour/core/AIParts.h"

namespace Tessel {

// Slides a creature through pixel offsets, without changing its cell.
class FreeMovingAbility : public AbstractAbility {
 public:
  void onEvent(AIMissionEvent event, AIBaseMission* mission) override;
  void onFrame(int64_t time, int delta, AIBaseMission* mission) override;

 private:
  void _prpareMoving(Vec2 target);
  void _processingMoving(int delta);
  void ShowMove() const;

  bool _moving = false;
  Vec2 _speed;
  Vec2 _curOffset;
  Vec2 _target;
  Vec2 _distance;  // Left on each axis, without sign.
  Vec2 _overshoot;
};

}  // namespace Tessel
