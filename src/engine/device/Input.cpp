/*
 * Turns queued events into input that stays constant for a frame. The Queue methods store each
 * event as a function; Sample clears what lasted one frame, then runs the events in order until
 * one returns false. That one stays at the front and is tried again next frame, so events never
 * overtake each other. The getters read the state that results.
 */
#include "engine/device/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>

#include "engine/device/WheelPinch.h"

namespace engine {
namespace {

constexpr float kAxisPerNotch = 0.1f;

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

std::size_t Bit(Key key) {
  return static_cast<std::size_t>(key);
}

// The functions that return bool apply one event, or return false when it has to wait for the next frame.
struct InputState {
  // Held keys, the stick and the pointer carry over. Touches that ended were visible for one frame
  // and go now; those of the wheel's pinch go every frame, so EndFrame finds only real fingers.
  void BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver() || touch.isWheelPinch; });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = {};
    }
    pressed.reset();
    released.reset();
    typedText.clear();
    keyStrokes.clear();
    wheelAxis = 0;
  }

  // Real fingers come first: the pinch advances only while there are none, and otherwise the
  // pointer follows the oldest touch.
  void EndFrame() {
    if (touches.empty()) {
      if (pinch.IsActive()) pinch.Step(pointer, touches);
    } else {
      pointer = touches.front().position;
      pinch.Interrupt();
    }
  }

  // The pointer is good only until touches grows or shrinks.
  Touch* FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
  }

  bool TouchDown(int fingerId, Vec2 position) {
    pinch.Interrupt();
    if (pinch.IsActive()) return false;
    // A second press of a finger that is down is dropped. If its earlier touch ended in this
    // frame, the press waits until BeginFrame has removed that touch.
    if (const Touch* earlier = FindTouch(fingerId)) return !earlier->IsOver();

    touches.push_back({.fingerId = fingerId, .position = position});
    if (fingerId == 0) SetHeld(Key::MouseLeft, true);
    return true;
  }

  bool TouchMove(int fingerId, Vec2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) {
      pointer = position;
      return true;
    }
    if (touch->position == position) return true;
    // Waits, so that readers see the touch begin or end where it did.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    touch->phase = TouchPhase::Moved;
    // Moves within one frame add up: from 10 to 14 and on to 20 gives 10.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    return true;
  }

  bool TouchUp(int fingerId) {
    Touch* touch = FindTouch(fingerId);
    if (!touch || touch->IsOver()) return true;
    // A touch that began or moved in this frame ends in the next, so a quick tap is still seen in
    // both phases.
    if (touch->phase != TouchPhase::Stationary) return false;

    touch->phase = TouchPhase::Ended;
    if (fingerId == 0) SetHeld(Key::MouseLeft, false);
    return true;
  }

  bool Wheel(float notches) {
    wheelAxis += notches * kAxisPerNotch;
    pinch.Turn(notches);
    return true;
  }

  bool ChangeKey(Key key, bool isDown) {
    // A key pressed and let go between two frames stays held for one, or IsHeld would miss it.
    if (pressed[Bit(key)] && !isDown) return false;

    // Repeats are recorded here, while SetHeld ignores them, so WasPressed is true only for the
    // first.
    if (isDown) keyStrokes.push_back(key);
    SetHeld(key, isDown);
    return true;
  }

  bool Type(const std::string& text) {
    // Readers take a frame's characters before its key strokes, so text typed after a Backspace
    // has to wait.
    if (!keyStrokes.empty()) return false;

    typedText += text;
    return true;
  }

  bool Cancel() {
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;

    for (Touch& touch : touches) {
      if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
    }
    // Copied before held is emptied, so each key let go here also reports WasReleased.
    released |= held;
    held.reset();
    stick = {};
    return true;
  }

  void SetHeld(Key key, bool isHeld) {
    if (held[Bit(key)] == isHeld) return;

    held[Bit(key)] = isHeld;
    (isHeld ? pressed : released).set(Bit(key));
  }

  std::vector<Touch> touches;
  Vec2 pointer;
  WheelPinch pinch;
  float wheelAxis = 0;
  KeySet held;
  KeySet pressed;
  KeySet released;
  Vec2 stick;
  std::string typedText;
  std::vector<Key> keyStrokes;
};

InputState state;
std::deque<std::function<bool()>> queuedEvents;

float Either(Key first, Key second) {
  return Input::IsHeld(first) || Input::IsHeld(second) ? 1 : 0;
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
  return state.touches;
}
int Input::TouchCount() {
  return static_cast<int>(state.touches.size());
}
Touch Input::GetTouch(int index) {
  // A negative index turns into a huge one and throws as well.
  return state.touches.at(index);
}
Vec2 Input::PointerPosition() {
  return state.pointer;
}
float Input::WheelAxis() {
  return state.wheelAxis;
}

bool Input::IsHeld(Key key) {
  return state.held[Bit(key)];
}
bool Input::WasPressed(Key key) {
  return state.pressed[Bit(key)];
}
bool Input::WasReleased(Key key) {
  return state.released[Bit(key)];
}
bool Input::AnyKeyHeld() {
  return state.held.any();
}

Vec2 Input::Axes() {
  const Vec2 keys(Either(Key::RightArrow, Key::D) - Either(Key::LeftArrow, Key::A),
                  Either(Key::UpArrow, Key::W) - Either(Key::DownArrow, Key::S));
  // Opposite keys cancel out, and a key together with a half-tilted stick gives 1, not 1.5.
  return glm::clamp(keys + state.stick, -1.0f, 1.0f);
}

const std::string& Input::TypedText() {
  return state.typedText;
}
const std::vector<Key>& Input::KeyStrokes() {
  return state.keyStrokes;
}

void Input::Sample() {
  state.BeginFrame();
  while (!queuedEvents.empty() && queuedEvents.front()()) queuedEvents.pop_front();
  state.EndFrame();
}

bool Input::HasQueuedEvents() {
  // A pinch goes on over several frames without further events, so it counts as pending.
  return !queuedEvents.empty() || state.pinch.IsActive();
}

void Input::QueueTouchDown(int fingerId, Vec2 position) {
  queuedEvents.push_back([=] { return state.TouchDown(fingerId, position); });
}

void Input::QueueTouchMove(int fingerId, Vec2 position) {
  queuedEvents.push_back([=] { return state.TouchMove(fingerId, position); });
}

void Input::QueueTouchUp(int fingerId, Vec2 position) {
  // The touch first moves to where it was lifted, so it ends there.
  QueueTouchMove(fingerId, position);
  queuedEvents.push_back([=] { return state.TouchUp(fingerId); });
}

void Input::QueueWheel(float notches) {
  queuedEvents.push_back([=] { return state.Wheel(notches); });
}

void Input::QueueKey(Key key, bool isDown) {
  // None stands for no key, so it must not show up in AnyKeyHeld or KeyStrokes.
  if (key != Key::None) queuedEvents.push_back([=] { return state.ChangeKey(key, isDown); });
}

void Input::QueueText(std::string text) {
  queuedEvents.push_back([text = std::move(text)] { return state.Type(text); });
}

void Input::QueueStick(Vec2 tilt) {
  // Never waits: the last tilt in a frame wins, and it holds until another tilt or a cancel.
  queuedEvents.push_back([=] {
    state.stick = tilt;
    return true;
  });
}

void Input::QueueCancel() {
  queuedEvents.push_back([] { return state.Cancel(); });
}

}  // namespace engine
