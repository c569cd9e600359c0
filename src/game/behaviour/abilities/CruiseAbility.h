#pragma once

#include "engine/base/Random.h"
#include "game/behaviour/core/AIParts.h"

namespace Tessel {

// Flies a creature in loops around its cell, one loop a mission, flapping, swaying and gliding by turns.
class CruiseAbility : public AbstractAbility {
 public:
  void onEvent(AIMissionEvent event, AIBaseMission* mission) override;
  void onFrame(int64_t time, int delta, AIBaseMission* mission) override;

 private:
  enum class CruiseStep { Prepare, Flyout, Flyback };

  // A multiple of a speed that eases towards its target.
  struct Factor {
    float current = 1;
    float target = 1;
  };

  // True when the loop has ended.
  bool _processingMoving(int delta);
  void _checkCruiseState();
  void _doPrepareStep();
  void _doFlyoutRotate(float degrees);
  void _doFlybackRotate(float degrees);
  Vec2 Velocity() const;
  void ShowFlight() const;

  Random _rand;
  CruiseStep _cruiseStep = CruiseStep::Prepare;
  Factor _speedFactor;
  Factor _rotFactor;
  int _flyingStateStamp = 0;  // Milliseconds until the manner of flying changes.

  Vec2 _velocity;
  Vec2 _curOffset;
  Vec2 _loopEndOffset;
  float _curRotateAngle = 0;    // The heading, counter-clockwise from the right.
  float _deltaRotateAngle = 0;  // Turning still to do.
  bool _clockwise = false;

  // The drift at the start of a loop.
  float _fixTime = 0;
  Vec2 _fixSpeed;
};

}  // namespace Tessel
