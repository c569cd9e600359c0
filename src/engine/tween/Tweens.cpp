/*
 * Builds tweens from node properties, paths, punches and timers, and keeps them in one list that
 * `Update` advances once a pass. Most factories end in `To`, which pairs a begin callback that
 * reads the start value with an apply callback that blends from it; paths, punches and timers pass
 * callbacks of their own to `Start`. A returned reference points at a tween held by the list, so
 * it is meant for setting the tween up on the spot. Tweens that belong to a sequence are skipped
 * by the calls by target and by the pass.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

// Holds a reference to each started tween until the pass in `Update` or an idle `KillAll` drops
// it.
std::vector<Ref<Tween>> running;
// While a loop walks `running` and calls back, only the frame's pass removes tweens from it, so that no callback frees
// the tween that called it or shortens the list under the loop.
int walkers = 0;

// Counts a walk for the length of a scope, also when an exception leaves it. It is a count and not
// a flag because walks nest: a callback run by `Update` may call `Complete`.
struct Walk {
  Walk() { ++walkers; }
  ~Walk() { --walkers; }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;
};

// The list holds references and not tweens, so the result stays valid when a later `push_back`
// moves the list's storage.
template <class T, class... Args>
T& Start(Args&&... args) {
  const Ref<T> tween = MakeRef<T>(std::forward<Args>(args)...);
  running.push_back(tween);
  return *tween;
}

// Unlike `Lerp` it follows an ease that overshoots, and lands exactly on `to`.
template <class Value>
Value Blend(const Value& from, const Value& to, float share) {
  // A share of 1.1 from 0 to 10 gives 11. At 1 the sum could miss `to` by a rounding error, hence
  // the separate case.
  return share == 1 ? to : from + (to - from) * share;
}

// Chosen over the template for colours; the inner call, on `Vec4`, uses the template.
Color Blend(const Color& from, const Color& to, float share) {
  const Vec4 mixed = Blend(from.ToVec4(), to.ToVec4(), share);
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

// One vector of a node or of its rectangle.
template <class Owner, class Vector>
struct Property {
  Vector Get() const { return (owner->*getter)(); }
  void Set(Vector value) const { (owner->*setter)(value); }

  // Not owned. The tweens built on it have the node as target, and that is what limits how long
  // this pointer is used.
  Owner* owner;
  Vector (Owner::*getter)() const;
  void (Owner::*setter)(Vector);
};

using NodeProperty = Property<Node, Vec3>;
using RectProperty = Property<RectTransform, Vec2>;

NodeProperty PositionOf(Node& node) {
  return {&node, &Node::Position, &Node::SetPosition};
}
NodeProperty LocalPositionOf(Node& node) {
  return {&node, &Node::LocalPosition, &Node::SetLocalPosition};
}
NodeProperty ScaleOf(Node& node) {
  return {&node, &Node::LocalScale, &Node::SetLocalScale};
}

// Dereferences the rectangle at once, so the node must have one when the tween is made, not just
// when it plays.
RectProperty AnchoredPositionOf(Node& node) {
  return {&*node.GetRectTransform(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition};
}

// The lambdas copy `property`, since the argument is gone by the time the tween plays.
template <class Owner, class Vector>
Tween& Drive(Node& node, Property<Owner, Vector> property, Vector to, float seconds) {
  const auto get = [property] { return property.Get(); };
  const auto set = [property](Vector value) { property.Set(value); };
  return Tweens::To(&node, get, set, to, seconds);
}

// Each step reads the whole vector afresh and replaces one component. So an X and a Y tween of the
// same property can run together without undoing each other's work.
template <class Owner, class Vector>
Tween& DriveAxis(Node& node, Property<Owner, Vector> property, int axis, float to, float seconds) {
  const auto get = [property, axis] { return property.Get()[axis]; };
  const auto set = [property, axis](float value) {
    Vector vector = property.Get();
    vector[axis] = value;
    property.Set(vector);
  };
  return Tweens::To(&node, get, set, to, seconds);
}

// Walks the segments until the wanted length is used up. For (0,0,0), (3,0,0), (3,1,0) the length
// is 4; a share of 0.5 leaves 2, which is 2/3 of the first segment. A share of 1 or more gives the
// last point. `points` must not be empty.
Vec3 PointAlong(const std::vector<Vec3>& points, float share) {
  float left = 0;
  for (size_t i = 1; i < points.size(); ++i) left += glm::distance(points[i - 1], points[i]);
  left *= share;

  for (size_t i = 1; i < points.size() && share < 1; ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    // A repeated point makes a segment of length 0, which a `left` of zero or more steps over, so
    // it is not divided by.
    if (left < length) return Lerp(points[i - 1], points[i], left / length);
    left -= length;
  }
  return points.back();
}

// The route is shared because `begin` changes it and `apply` reads it: `begin` puts the node's
// current position in front, so even an empty list of points has one to return.
Tween& Follow(Node& node, NodeProperty position, std::vector<Vec3> points, float seconds) {
  const auto route = std::make_shared<std::vector<Vec3>>(std::move(points));
  const auto begin = [=] { route->insert(route->begin(), position.Get()); };
  const auto apply = [=](float share) { position.Set(PointAlong(*route, share)); };
  return Start<Tween>(&node, seconds, begin, apply);
}

}  // namespace

// `std::type_identity_t` keeps `get` and `set` out of deduction: `Value` comes from `to` alone,
// and lambdas convert to `std::function`.
template <class Value>
Tween& Tweens::To(Object* target, std::function<std::type_identity_t<Value>()> get,
                  std::function<void(std::type_identity_t<Value>)> set, Value to, float seconds) {
  // A slot shared by both callbacks. It is filled by `begin` and not here, so changes to the
  // property between creating and beginning the tween are taken into account.
  const auto from = std::make_shared<Value>();
  const auto begin = [from, get = std::move(get)] { *from = get(); };
  const auto apply = [from, to, set = std::move(set)](float share) { set(Blend(*from, to, share)); };
  return Start<Tween>(target, seconds, begin, apply);
}

// The template's body is in this source file, so other files can link only against the types
// listed here. A new type needs its own line.
template Tween& Tweens::To(Object*, std::function<float()>, std::function<void(float)>, float, float);
template Tween& Tweens::To(Object*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween& Tweens::To(Object*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween& Tweens::To(Object*, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween& Tweens::Move(Node& node, Vec3 to, float seconds) {
  return Drive(node, PositionOf(node), to, seconds);
}

Tween& Tweens::LocalMove(Node& node, Vec3 to, float seconds) {
  return Drive(node, LocalPositionOf(node), to, seconds);
}

Tween& Tweens::LocalMoveX(Node& node, float to, float seconds) {
  return DriveAxis(node, LocalPositionOf(node), 0, to, seconds);
}

Tween& Tweens::LocalMoveY(Node& node, float to, float seconds) {
  return DriveAxis(node, LocalPositionOf(node), 1, to, seconds);
}

Tween& Tweens::Path(Node& node, std::vector<Vec3> points, float seconds) {
  return Follow(node, PositionOf(node), std::move(points), seconds);
}

Tween& Tweens::LocalPath(Node& node, std::vector<Vec3> points, float seconds) {
  return Follow(node, LocalPositionOf(node), std::move(points), seconds);
}

// A sine of `swings` half waves that shrinks with the time left. With `vibrato` 10 and 0.5 seconds
// there are 5: at a share of 0.1 the offset is 0.9 of `strength`, at 0.3 it is -0.7 of it times
// `elasticity`. At 1 the factor `1 - share` is zero, which brings the node back to rest.
Tween& Tweens::PunchPosition(Node& node, Vec3 strength, float seconds, int vibrato, float elasticity) {
  // At least two, so that even a short punch swings to both sides.
  const float swings = std::max(Round(vibrato * seconds), 2.0f);
  const auto rest = std::make_shared<Vec3>();
  const auto begin = [&node, rest] { *rest = node.LocalPosition(); };
  const auto apply = [=, &node](float share) {
    const float swing = std::sin(share * swings * kPi) * (1 - share);
    node.SetLocalPosition(*rest + strength * (swing < 0 ? swing * elasticity : swing));
  };
  // The decay is already in `apply`; another ease would make the swings uneven in time.
  return Start<Tween>(&node, seconds, begin, apply).SetEase(Ease::Linear);
}

Tween& Tweens::Scale(Node& node, Vec3 to, float seconds) {
  return Drive(node, ScaleOf(node), to, seconds);
}
Tween& Tweens::ScaleX(Node& node, float to, float seconds) {
  return DriveAxis(node, ScaleOf(node), 0, to, seconds);
}
Tween& Tweens::ScaleY(Node& node, float to, float seconds) {
  return DriveAxis(node, ScaleOf(node), 1, to, seconds);
}

Tween& Tweens::LocalRotate(Node& node, Vec3 toDegrees, float seconds, Turn turn) {
  const auto get = [&node, toDegrees, turn] {
    Vec3 from = node.LocalEulerAngles();
    if (turn == Turn::Full) return from;
    // Shifts the start by full turns so that a plain blend takes the short way. From 350 to 10 the
    // difference is 20, so the start becomes -10 and the blend covers 20 degrees instead of 340.
    for (int axis = 0; axis < Vec3::length(); ++axis)
      from[axis] = toDegrees[axis] - DeltaAngle(from[axis], toDegrees[axis]);
    return from;
  };
  const auto set = [&node](Vec3 degrees) { node.SetLocalEulerAngles(degrees); };
  return To(&node, get, set, toDegrees, seconds);
}

Tween& Tweens::AnchoredMove(Node& node, Vec2 to, float seconds) {
  return Drive(node, AnchoredPositionOf(node), to, seconds);
}

Tween& Tweens::AnchoredMoveX(Node& node, float to, float seconds) {
  return DriveAxis(node, AnchoredPositionOf(node), 0, to, seconds);
}

Tween& Tweens::AnchoredMoveY(Node& node, float to, float seconds) {
  return DriveAxis(node, AnchoredPositionOf(node), 1, to, seconds);
}

Tween& Tweens::SizeDelta(Node& node, Vec2 to, float seconds) {
  const RectProperty size{&*node.GetRectTransform(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta};
  return Drive(node, size, to, seconds);
}

// The start is the given constant, so nothing is read from the target.
Tween& Tweens::Float(Object* target, float from, float to, float seconds, std::function<void(float)> set) {
  const auto get = [from] { return from; };
  return To(target, get, std::move(set), to, seconds);
}

// A tween that changes nothing and only lets time pass; the action is its completion callback.
Tween& Tweens::After(Object* target, float seconds, Action action) {
  return Start<Tween>(target, seconds, nullptr, [](float) {}).OnComplete(std::move(action));
}

Sequence& Tweens::MakeSequence(Object* target) {
  return Start<Sequence>(target);
}

// Takes nothing off the list; the dead tweens stay in it until the next pass.
void Tweens::Kill(const Object& target) {
  for (const Ref<Tween>& tween : running) {
    if (tween->_target == &target && !tween->_isNested) tween->Kill();
  }
}

void Tweens::Complete(const Object& target) {
  const Walk walk;
  // By index and up to the count at the start: a completion callback may start tweens, which can
  // move the list's storage. Those new tweens are not completed here.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    if (running[i]->_target == &target && !running[i]->_isNested) running[i]->Complete();
  }
}

// Killed tweens may still be in the list, so being listed is not enough.
bool Tweens::IsTweening(const Object& target) {
  return std::ranges::any_of(running, [&target](const Ref<Tween>& tween) {
    return tween->_target == &target && !tween->_isNested && tween->IsAlive();
  });
}

// Called from inside a walk, it leaves the killed tweens to the pass, as clearing would free the
// one whose callback is running.
void Tweens::KillAll() {
  for (const Ref<Tween>& tween : running) tween->Kill();
  if (walkers == 0) running.clear();
}

// A tween that a callback starts waits for the next pass.
void Tweens::Update(float seconds) {
  {
    const Walk walk;
    for (size_t i = 0, count = running.size(); i < count; ++i) {
      // Refers to the tween and not to the list's element, which may move when a callback starts
      // another tween.
      Tween& tween = *running[i];
      // An exception costs only the tween that threw; the others still advance in this pass.
      try {
        if (!tween._isNested) tween.Advance(seconds);
      } catch (...) {
        Log::CurrentException("a tween");
        tween.Kill();
      }
    }
  }
  // Nested tweens go too: `Start` lists every tween, and those since put into a sequence no longer
  // belong here.
  std::erase_if(running, [](const Ref<Tween>& tween) { return tween->_isNested || tween->IsExpired(); });
}

}  // namespace engine
