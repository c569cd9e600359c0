// Turns the window system's events into the engine's. Private to the window.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class WindowEvents {
 public:
  explicit WindowEvents(SDL_Window& window) : _window(window) {}

  void Dispatch(const SDL_Event& event);

 private:
  void OnWindow(const SDL_WindowEvent& event);
  void OnMouseButton(const SDL_MouseButtonEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event);
  void OnStick(const SDL_ControllerAxisEvent& event);
  Vec2 ToScreen(int x, int y) const;

  SDL_Window& _window;
  // The system's id of each finger that is down; the index is the engine's.
  std::vector<std::optional<SDL_FingerID>> _fingers;
  Vec2 _stick;
};

}  // namespace engine
