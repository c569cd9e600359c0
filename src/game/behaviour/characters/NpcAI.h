#pragma once

#include "game/behaviour/core/SpriteAI.h"

namespace Tessel {

class MapItemNpc;

// Moves a character of the map, which gives it its missions, and plays timed actions such as cutting and digging.
class NpcAI : public SpriteAI {
 public:
  NpcAI(MapItemNpc& npc, const Ref<MMapInfo>& map, Ref<ActionAbility> actions = nullptr);
  static MAIOption getHumanOption();

  // Shows `state` for `time` milliseconds, then idles and calls back. An action that is replaced never calls back.
  void SetState(const std::string& state, int time, Action callback, MapAIDirection dir);
  // Ends the action without its callback.
  void forceIdle() override;
  // Steps aside in the next frame.
  void forceMoving() override { _forceMoving = true; }

  void onFrameUpdate(int64_t time, int delta) override;
  std::string customState(const std::string& state) const override;

  void setGridPos(int row, int col) override;
  void tweenEffect(EffectType type, float time, float rate, int loop, float start) override;
  void autoAlpha() override;
  void teleport(int row, int col) override;

 protected:
  virtual void HandlerDir(MapAIDirection /*standDir*/) {}
  virtual const char* IdleAfter(const std::string& state) const;

 private:
  void StepAside();

  Handle<MapItemNpc> _npc;
  std::string _curState;
  Action _callback;
  int _actionDuration = 0;
  bool _isIdle = true;
  bool _forceMoving = false;
};

}  // namespace Tessel
