// What the player is doing, sampled once a frame and constant in between. The left mouse button is finger 0 and the
// wheel is a pinch, so code that reads only touches works on a desktop.
#pragma once

#include <string>
#include <vector>

#include "engine/device/Key.h"
#include "engine/device/Touch.h"

namespace engine {

class Input {
 public:
  // Oldest first.
  static const std::vector<Touch>& Touches();
  static int TouchCount();
  // Throws when there is no such touch.
  static Touch GetTouch(int index);
  // Where the first touch is, or else the mouse.
  static Vec2 PointerPosition();
  // 0.1 for each notch turned away from the player in this frame.
  static float WheelAxis();

  // Finger 0 also holds `Key::MouseLeft`.
  static bool IsHeld(Key key);
  static bool WasPressed(Key key);
  static bool WasReleased(Key key);
  static bool AnyKeyHeld();
  // Horizontal and vertical, each -1..1, from the arrow keys, WASD and the pad's stick.
  static Vec2 Axes();

  // For text fields: this frame's characters, then its key strokes, repeats included.
  static const std::string& TypedText();
  static const std::vector<Key>& KeyStrokes();

  // Called by the frame loop. Events that would hide one another within a frame are left for the next.
  static void Sample();
  static bool HasQueuedEvents();

  // Events, from the window or from a test. Moving a finger that is not down moves the mouse.
  static void QueueTouchDown(int fingerId, Vec2 position);
  static void QueueTouchMove(int fingerId, Vec2 position);
  static void QueueTouchUp(int fingerId, Vec2 position);
  static void QueueWheel(float notches);
  static void QueueKey(Key key, bool isDown);
  static void QueueText(std::string text);
  static void QueueStick(Vec2 tilt);
  // Cancels every touch and lets go of every key, as when the window loses the focus.
  static void QueueCancel();
};

}  // namespace engine
