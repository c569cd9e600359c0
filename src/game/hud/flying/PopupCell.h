#pragma once

#include "game/Prelude.h"

namespace engine {
class Node;
}

namespace Tessel {

// The launch that the icons of one burst share. Speeds are ground units a second; angles are radians.
class PopupOption : public Object {
 public:
  void init(float g, float evedeg, float popspeed, float ac);
  // Slows down for the next hop.
  void fallOff();

  float HorzSpeed() const { return _horzSpeed; }
  float VertSpeed() const { return _vertSpeed; }
  float EveDeg() const { return _eveDeg; }

  float G = 0;

 private:
  float _eveDeg = 0;
  float _ac = 0;
  float _horzSpeed = 0;
  float _vertSpeed = 0;
};

// One icon of a burst: its hops on an imagined ground plane, and its flight. Times are seconds since the motion began.
class PopupCell {
 public:
  // `targetPos` is in the space of the sprite's parent, of which `three2TwoFactor` units make one ground unit.
  void initCell(Ref<PopupOption> option, float flyDeg, Node& sprite, Vec3 targetPos, int three2TwoFactor,
                float flyTimeSquare);
  const Handle<Node>& GetSprite() const { return _sprite; }

  // A hop or the flight starts where the icon is.
  void preparePop();
  void prepareFly();
  // `target` is added to the base size or opacity of 1.
  void prepareScale(float target, float time, float delay) { _scale.Prepare(target, time, delay); }
  void prepareAlpha(float target, float time, float delay) { _alpha.Prepare(target, time, delay); }

  // Each shows the icon as it is at that time, and tells whether the motion has ended.
  bool processCurPopPos(float time);
  bool processCurFlyPos(float time);
  bool processScale(float time);
  bool processAlpha(float time);

  Vec2 PosOffset;

 private:
  // A value that keeps what it had until its delay is over, and then runs from 0 to its target.
  struct Ramp {
    void Prepare(float newTarget, float time, float newDelay);
    bool Process(float time);

    float value = 0;
    float speed = 0;
    float target = 0;
    float delay = 0;
  };

  Handle<Node> _sprite;
  Ref<PopupOption> _option;
  Vec2 _targetPos;
  float _flyDeg = 0;
  int _three2TwoFactor = 0;
  float _flyTimeSquare = 0;
  Vec2 _acceleration;
  Ramp _scale;
  Ramp _alpha;
};

}  // namespace Tessel
