#pragma once

#include "game/behaviour/core/SpriteAI.h"

namespace Tessel {

class MSpriteInfo;

// Walks a character of a story, whose script gives it its missions and ticks it.
class HumanAI : public SpriteAI {
 public:
  // `onMoving` is called after every move.
  HumanAI(MSpriteInfo& sprite, MMapInfo& map, Action onMoving, Ref<ActionAbility> actions = nullptr);
  static MAIOption getHumanOption();

  void onMovingNotify(bool /*moved*/) override { _onMoving(); }
  void tweenEffect(EffectType type, float time, float rate, int loop, float start) override;
  void autoAlpha() override;

 private:
  Action _onMoving;
};

class Human3DAI : public HumanAI {
 public:
  Human3DAI(MSpriteInfo& sprite, MMapInfo& map, Action onMoving)
      : HumanAI(sprite, map, std::move(onMoving), MakeRef<Action3DAbility>()) {}
};

}  // namespace Tessel
