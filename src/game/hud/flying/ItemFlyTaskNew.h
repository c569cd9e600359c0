#pragma once

#include <string_view>

#include "game/framework/core/SimpleTask.h"

namespace engine {
class Node;
}

namespace Tessel {

// The numbers of a bounce-and-fly. Times are milliseconds, angles degrees and speeds local units a millisecond.
struct FlyStr {
  // Reads the form of `ModuleConst::FlyStr`.
  static FlyStr Parse(std::string_view text);

  float speed = 0.7f;
  float g = -0.002f;
  float time = 600;
  // Part of the text, but no flight reads them.
  float angleA1 = 45;
  float angleA2 = 75;
  float angleA3 = 105;
  float angleA4 = 135;
  // The launch direction lies between `angleB1` and `angleB1 + angleB2`.
  float angleB1 = 0;
  float angleB2 = 360;
  float factor = 0.866f;
  float damp = 0;
  float flyTime = 0;
  float growTime = 0;
  float maxScale = 0;
  float shrinkTime = 0;
  float minScale = 0;
};

// Throws a node in an arc, lets it bounce once and grow, and flies it to a target. Between flights it rests in the task
// manager, for as long as its node exists.
class ItemFlyTaskNew : public SimpleTask {
 public:
  // `tagPos` is in the space of the node's parent. At the end the node is deactivated.
  void Reset(Node& tran, Vec2 speed, const FlyStr& numbers, Vec3 tagPos, Action callback);

  // What it calls at the end of the flight.
  const Action& GetCallback() const { return _callback; }
  void SetCallback(Action callback) { _callback = std::move(callback); }

  int TaskType() const override { return 0; }
  void Dispose() override { _isDone = true; }
  void DoFrameUpdate(int64_t time, int delta) override;

 private:
  enum class State { Arc, Bounce, Grow, Fly, Done };

  void EnterNextState();
  void Integrate(float delta);

  Handle<Node> _tran;
  FlyStr _numbers;
  Vec2 _targetPos;
  State _state = State::Done;
  float _time = 0;
  Vec2 _speed;
  Vec2 _speedAdd;
  float _scaleSpeed = 0;
  float _dampY = 0;
  Action _callback;
};

}  // namespace Tessel
