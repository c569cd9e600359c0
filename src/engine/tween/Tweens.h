#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Node;

// `Shortest` turns at most half a circle; `Full` goes from the current angle, in 0..360, to the one given.
enum class Turn { Shortest, Full };

// Starts tweens, and stops them by target. Durations are in seconds. The target of everything that moves, scales, turns
// or resizes a node is that node.
class Tweens {
 public:
  static Tween& Move(Node& node, Vec3 to, float seconds);
  static Tween& LocalMove(Node& node, Vec3 to, float seconds);
  static Tween& LocalMoveX(Node& node, float to, float seconds);
  static Tween& LocalMoveY(Node& node, float to, float seconds);
  // From where the node is through the points, in straight lines; the ease spreads over the whole length.
  static Tween& Path(Node& node, std::vector<Vec3> points, float seconds);
  static Tween& LocalPath(Node& node, std::vector<Vec3> points, float seconds);
  // Swings out by `strength` and dies down. `vibrato` is swings a second, `elasticity` how far they pass the start.
  static Tween& PunchPosition(Node& node, Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1);

  static Tween& Scale(Node& node, Vec3 to, float seconds);
  static Tween& Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
  static Tween& ScaleX(Node& node, float to, float seconds);
  static Tween& ScaleY(Node& node, float to, float seconds);
  static Tween& LocalRotate(Node& node, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);

  // These need a node with a rectangle.
  static Tween& AnchoredMove(Node& node, Vec2 to, float seconds);
  static Tween& AnchoredMoveX(Node& node, float to, float seconds);
  static Tween& AnchoredMoveY(Node& node, float to, float seconds);
  static Tween& SizeDelta(Node& node, Vec2 to, float seconds);

  // Any float, vector or colour. `get` and `set` are called only while the target exists, so they may capture it as it
  // is.
  template <class Value>
  static Tween& To(Object* target, std::function<std::type_identity_t<Value>()> get,
                   std::function<void(std::type_identity_t<Value>)> set, Value to, float seconds);
  static Tween& Float(Object* target, float from, float to, float seconds, std::function<void(float)> set);
  static Tween& After(Object* target, float seconds, Action action);
  static Sequence& MakeSequence(Object* target = nullptr);

  // These reach a tween inside a sequence only through the sequence's own target.
  static void Kill(const Object& target);
  static void Complete(const Object& target);
  static bool IsTweening(const Object& target);
  static void KillAll();

  // Called by the frame loop.
  static void Update(float seconds);
};

}  // namespace engine
