/*
 * Finds widgets by path in the scene and turns taps, drags, wheel turns and text into queued input
 * events. Touch gestures are built from PressAt, MoveFingerTo and Release, which share `_finger`,
 * the finger's last place, and run frames after queuing so that the game handles one event before
 * the next. Tap waits until a widget rests and can be reached; TapAsAPerson does neither, but
 * looks for a while and presses wherever the widget then is. Running frames may destroy a node, so
 * widgets are held by handle meanwhile.
 */
#include <algorithm>
#include <vector>

#include "engine/base/Collections.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/GameRun.h"

namespace support {
namespace {

using namespace engine;

constexpr int kFinger = 0;
constexpr double kPatienceSeconds = 10;
constexpr double kSettleSeconds = 1.5;

// Depth first, a parent before its children, which is the order that an index such as "Cell[2]"
// counts in. An inactive node hides its whole subtree, and a match is searched further for nested
// nodes of the same name.
void CollectNamed(const std::vector<Ref<Node>>& nodes, const std::string& name, std::vector<Ref<Node>>& found) {
  for (const Ref<Node>& node : nodes) {
    if (!node->IsActiveInHierarchy()) continue;
    if (node->Name() == name) found.push_back(node);
    CollectNamed(node->Children(), name, found);
  }
}

Vec2 CenterOnScreen(const Node& widget) {
  const Handle<RectTransform> rect = widget.GetRectTransform();
  return Canvas::LocalToScreen(widget, rect ? rect->LocalRect().Center() : Vec2(0));
}

// A label or an icon is reached through the button around it.
bool Reaches(Vec2 point, const Node& widget) {
  const Handle<Node> hit = EventSystem::Raycast(point);
  // A centre beyond the screen's edge is out of reach, whatever the raycast says.
  return Rect::FromCorners({0, 0}, Screen::Size()).Contains(point) && hit &&
         (hit->IsInside(widget) || widget.IsInside(*hit));
}

}  // namespace

Handle<Node> GameRun::FindWidget(std::string_view path) const {
  std::vector<Ref<Node>> scope = Scene::Roots();
  std::vector<Ref<Node>> found;
  for (const std::string& step : Split(path, '/')) {
    // "Cell[2]" becomes "Cell" and "2"; a plain name gives one part and keeps all its matches.
    const std::vector<std::string> nameAndIndex = Split(Replace(step, "]", ""), '[');
    found.clear();
    CollectNamed(scope, nameAndIndex.front(), found);
    if (nameAndIndex.size() > 1) found = {ElementOr(found, ParseInt(nameAndIndex.back()))};
    if (found.empty() || !found.front()) return nullptr;

    scope.clear();
    // The next name is sought below every match, so "Cell/Icon" still succeeds when the first Cell
    // has no Icon.
    for (const Ref<Node>& node : found) scope.insert(scope.end(), node->Children().begin(), node->Children().end());
  }
  return found.front();
}

Node& GameRun::Widget(std::string_view path, Caller caller) {
  if (!TryRunUntil([&] { return IsShown(path); }, kPatienceSeconds))
    Fail(Format("waited for {0} to show", path), caller);
  // No frame runs between the successful check and this lookup, so the widget is still there.
  return *FindWidget(path);
}

std::string GameRun::TextOf(std::string_view path, Caller caller) {
  const Handle<Text> text = Widget(path, caller).GetComponentInChildren<Text>();
  if (!text) Fail(Format("{0} has no text", path), caller);
  return text->GetText();
}

Vec2 GameRun::PlaceNow(const Node& widget) {
  return CenterOnScreen(widget);
}

// A widget that never rests, such as a bobbing bubble, is taken where it is.
Vec2 GameRun::PlaceOf(Node& widget, Caller caller) {
  const Handle<Node> node = &widget;
  std::optional<Rect> before;
  const auto isAtRest = [&] {
    if (!node) Fail("the widget was destroyed while it was waited for", caller);
    const Handle<RectTransform> rect = node->GetRectTransform();
    const Rect now = rect ? rect->WorldRect() : Rect{node->Position().x, node->Position().y};
    // Compares the rectangles of two successive checks. `before` starts empty, so the first check
    // is false and at least one frame runs.
    return std::exchange(before, now) == now;
  };
  // Running out of time is no failure here, so the result is dropped.
  TryRunUntil(isAtRest, kSettleSeconds);
  return CenterOnScreen(*node);
}

void GameRun::Tap(Node& widget, Caller caller) {
  const Handle<Node> node = &widget;
  // Taken now, because the failure message may be needed after the node is gone.
  const std::string path = widget.FullPath();
  PlaceOf(widget, caller);

  if (!TryRunUntil([&] { return node && Reaches(CenterOnScreen(*node), *node); }, kPatienceSeconds)) {
    const Handle<Node> cover = node ? EventSystem::Raycast(CenterOnScreen(*node)) : nullptr;
    Fail(Format("a tap on {0} would hit {1}", path, cover ? cover->FullPath() : "no widget"), caller);
  }
  // The place is worked out again in the same frame in which Reaches held, so the press lands
  // where it was checked.
  TapAt(CenterOnScreen(*node));
}

void GameRun::TapAt(Vec2 point) {
  // Four frames in all: one for the press, one held, and two after the release.
  LongPressAt(point, kFrameSeconds);
}

void GameRun::LongPressAt(Vec2 point, double seconds) {
  PressAt(point);
  RunFor(seconds);
  Release();
}

void GameRun::Drag(Vec2 from, Vec2 to, double seconds) {
  PressAt(from);
  MoveFingerTo(to, seconds);
  Release();
}

void GameRun::PressAt(Vec2 point) {
  _finger = point;
  Input::QueueTouchDown(kFinger, point);
  RunFrames(1);
}

void GameRun::MoveFingerTo(Vec2 point, double seconds) {
  const Vec2 from = _finger;
  // At least one step, so that a move of no length or no duration still ends exactly on `point`.
  const int steps = std::max(CeilToInt(seconds / kFrameSeconds), 1);
  for (int step = 1; step <= steps; ++step) {
    _finger = Lerp(from, point, static_cast<float>(step) / steps);
    Input::QueueTouchMove(kFinger, _finger);
    RunFrames(1);
  }
}

void GameRun::Release() {
  Input::QueueTouchUp(kFinger, _finger);
  RunFrames(2);
}

void GameRun::TapAsAPerson(const std::function<Vec2()>& place) {
  RunFor(kLookSeconds);
  // The press outlasts its nominal time a little, as RunFor rounds up: 0.12 s is 3.6 frames, so 4
  // are run.
  LongPressAt(place(), kPressSeconds);
}

void GameRun::TapAsAPerson(Vec2 point) {
  TapAsAPerson([=] { return point; });
}

void GameRun::TapAsAPerson(std::string_view path, Caller caller) {
  TapAsAPerson(Widget(path, caller), caller);
}

void GameRun::TapAsAPerson(Node& widget, Caller caller) {
  const Handle<Node> node = &widget;
  const std::string path = widget.FullPath();
  TapAsAPerson([&] {
    if (!node) Fail(Format("{0} went while it was looked at", path), caller);
    return CenterOnScreen(*node);
  });
}

void GameRun::DragAsAPerson(const std::vector<Vec2>& path) {
  // Screen heights a second: a finger that follows a hand, not the hand itself.
  constexpr float kFingerSpeed = 1.0f;
  if (path.empty()) return;

  RunFor(kLookSeconds);
  PressAt(path.front());
  const float speed = kFingerSpeed * Screen::Size().y;
  // The time follows from the distance still to go: on a screen 1080 high, 540 pixels take half a
  // second. The first point is where the finger already is, which costs one frame.
  for (const Vec2 place : path) MoveFingerTo(place, glm::distance(place, _finger) / speed);
  Release();
}

void GameRun::TurnWheel(float notches) {
  Input::QueueWheel(notches);
  RunFrames(1);
}

void GameRun::Type(const std::string& text) {
  Input::QueueText(text);
  RunFrames(1);
}

}  // namespace support
