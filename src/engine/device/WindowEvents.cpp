/*
 * Sorts each SDL event by type and queues its engine form in `Input`, or reports it to
 * `Application`. Mouse and touch positions are first turned into screen pixels with y growing
 * upwards, whereas SDL's y grows downwards. Two things are remembered between events: which system
 * finger holds which small index, and the last tilt of both stick axes, because SDL reports one
 * axis at a time.
 */
#include "engine/device/WindowEvents.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

// The left mouse button acts as the finger with this index, the same index that the first real
// finger gets.
constexpr int kMouseFinger = 0;
// A share of full tilt, measured on the stick's length and not on each axis.
constexpr float kStickDeadZone = 0.2f;

// Relies on the enumerators after `first` being consecutive, so the letters, the function keys and
// the pad buttons must each stay an unbroken run in `Key`.
Key KeyAfter(Key first, int steps) {
  return static_cast<Key>(static_cast<int>(first) + steps);
}

// Scancodes name the place of a key on the board, not the letter printed on it. The two ranges are
// mapped by distance: `SDL_SCANCODE_C` is two after A and so becomes two after `Key::A`. Keys
// without a counterpart become `Key::None`.
Key KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);

  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::None;
  }
}

// Button 3 becomes the key three after `Pad0`; one that lands past `Pad4`, such as 7, becomes
// `Key::None`.
Key KeyOfPadButton(int button) {
  const Key key = KeyAfter(Key::Pad0, button);
  return key <= Key::Pad4 ? key : Key::None;
}

}  // namespace

void WindowEvents::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::RequestClose();
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_MOUSEMOTION: return Input::QueueTouchMove(kMouseFinger, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Input::QueueKey(KeyOf(event.key.keysym.scancode), event.key.state == SDL_PRESSED);
    case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
    case SDL_CONTROLLERAXISMOTION: return OnStick(event.caxis);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return Input::QueueKey(KeyOfPadButton(event.cbutton.button), event.cbutton.state == SDL_PRESSED);
    // SDL sends axis and button events only for controllers that have been opened.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which);  // Closed with the window.
  }
}

void WindowEvents::OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Once the touches are cancelled their slots must go too. A later move or lift of such a
      // finger then finds no slot in `OnFinger` and is ignored.
      Input::QueueCancel();
      _fingers.clear();
      return Application::SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    // A minimized window can come back maximized, so this ends the pause as well.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
  }
}

void WindowEvents::OnMouseButton(const SDL_MouseButtonEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_RIGHT) Input::QueueKey(Key::MouseRight, isDown);
  if (event.button == SDL_BUTTON_MIDDLE) Input::QueueKey(Key::MouseMiddle, isDown);
  if (event.button != SDL_BUTTON_LEFT) return;

  if (isDown) {
    Input::QueueTouchDown(kMouseFinger, ToScreen(event.x, event.y));
  } else {
    Input::QueueTouchUp(kMouseFinger, ToScreen(event.x, event.y));
  }
}

void WindowEvents::OnFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad moves the mouse; its fingers are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  // SDL gives finger positions as shares of the window, from 0 to 1 with y downwards: a y of 0.25
  // lands at three quarters of the screen's height.
  const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
  if (event.type == SDL_FINGERDOWN) {
    // The lowest free index is reused. With fingers 0 and 1 down, lifting 0 and touching again
    // gives 0 to the new finger while the other stays 1.
    auto vacant = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    if (vacant == _fingers.end()) vacant = _fingers.emplace(vacant);
    *vacant = event.fingerId;
    return Input::QueueTouchDown(static_cast<int>(vacant - _fingers.begin()), position);
  }

  const auto finger = std::find(_fingers.begin(), _fingers.end(), event.fingerId);
  if (finger == _fingers.end()) return;

  const int fingerId = static_cast<int>(finger - _fingers.begin());
  if (event.type == SDL_FINGERMOTION) return Input::QueueTouchMove(fingerId, position);
  // The slot is emptied, not erased, since erasing would shift the indices of the fingers still
  // down.
  finger->reset();
  Input::QueueTouchUp(fingerId, position);
}

void WindowEvents::OnStick(const SDL_ControllerAxisEvent& event) {
  const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) _stick.x = tilt;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) _stick.y = -tilt;
  // Tilts of 0.1 on both axes have a length of about 0.14 and count as rest; 0.15 on both gives
  // about 0.21 and passes unscaled.
  Input::QueueStick(glm::length(_stick) > kStickDeadZone ? _stick : Vec2());
}

// The window's own units differ from pixels on a dense display.
Vec2 WindowEvents::ToScreen(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(&_window, &width, &height);
  // The top row is 0 for SDL and the highest here. In a 640x360 window over a 1280x720 screen,
  // (10, 0) becomes (20, 718). The lower bound of 1 avoids dividing by zero.
  return Vec2(x, height - 1 - y) * (Screen::Size() / Vec2(std::max(width, 1), std::max(height, 1)));
}

}  // namespace engine
