#include "engine/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/Math.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/WindowEvents.h"
#include "engine/render/GpuObject.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kMinimizedFrameRate = 10;
// How long one wait for a fence lasts before it is made again; the frame is waited for until it is drawn.
constexpr GLuint64 kFenceWaitNanoseconds = 1'000'000'000;

bool isOpen = false;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// The desktop less its panels, on the display that a centred window opens on. Nothing when it cannot be told.
std::optional<WindowPlace> UsableDesktop() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w < 1 || usable.h < 1) return std::nullopt;
  return WindowPlace{.x = usable.x, .y = usable.y, .width = usable.w, .height = usable.h};
}

// A window asked larger than the desktop is shrunk to it, keeping its shape, so that no part of it is out of reach.
WindowPlace FirstPlace(const WindowOptions& options) {
  const WindowPlace asked{
      .x = SDL_WINDOWPOS_CENTERED, .y = SDL_WINDOWPOS_CENTERED, .width = options.width, .height = options.height};
  const std::optional<WindowPlace> usable = options.isHeadless ? std::nullopt : UsableDesktop();
  return usable ? FitWindow(options.width, options.height, *usable) : asked;
}

// The window manager's frame needs room too, once it has said how thick it is.
void FitFrameToDesktop(SDL_Window& window, const WindowOptions& options) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  const std::optional<WindowPlace> usable = UsableDesktop();
  if (!usable || SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right) != 0) return;
  if (top + left + bottom + right == 0) return;

  const WindowPlace inner{.x = usable->x + left,
                          .y = usable->y + top,
                          .width = usable->width - left - right,
                          .height = usable->height - top - bottom};
  const WindowPlace place = FitWindow(options.width, options.height, inner);
  SDL_SetWindowSize(&window, place.width, place.height);
  SDL_SetWindowPosition(&window, place.x, place.y);
}

}  // namespace

WindowPlace FitWindow(int width, int height, const WindowPlace& usable) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const double scale =
      std::min({1.0, static_cast<double>(usable.width) / width, static_cast<double>(usable.height) / height});
  WindowPlace place{.width = std::max(RoundToInt(width * scale), 1), .height = std::max(RoundToInt(height * scale), 1)};
  place.x = usable.x + (usable.width - place.width) / 2;
  place.y = usable.y + (usable.height - place.height) / 2;
  return place;
}

Window::VideoSystem::VideoSystem(bool isHeadless) {
  if (isHeadless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Touches and the mouse both end up as touches; neither may be reported twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");

  // Left to choose, the library settles for drawing to nowhere.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    SDL_Quit();
    throw std::runtime_error("There is no display to open a window on: DISPLAY or WAYLAND_DISPLAY should name one");
  }
  if (!isHeadless) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::VideoSystem::~VideoSystem() {
  SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : _isHeadless(options.isHeadless),
      _video(options.isHeadless),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
  AskForContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | (_isHeadless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  const WindowPlace place = FirstPlace(options);
  _window.reset(SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags));
  if (!_window) Fail("Cannot open a window with OpenGL ES 3");
  if (!_isHeadless) {
    FitFrameToDesktop(*_window, options);
    // Never larger than the desktop holds.
    SDL_SetWindowMinimumSize(_window.get(), std::min(kSmallestWidth, place.width),
                             std::min(kSmallestHeight, place.height));
  }

  CreateContext();
  MeasureScreen();
  _events = std::make_unique<WindowEvents>(*_window);
  isOpen = true;
}

Window::~Window() {
  ForgetFrameBefore();
  GpuObject::ForgetAll();
  isOpen = false;
}

bool Window::IsOpen() {
  return isOpen;
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Nobody is at a headless window, so only a signal to quit means anything.
    if (!_isHeadless || event.type == SDL_QUIT) _events->Dispatch(event);
  }
  MeasureScreen();
}

void Window::Present() {
  if (_isHeadless) return WaitForFrameBefore();

  SDL_GL_SwapWindow(_window.get());
  KeepFrameRate();
}

void Window::CreateContext() {
  _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) Fail("Cannot create an OpenGL ES 3 context");
  SDL_GL_SetSwapInterval(1);
}

void Window::MeasureScreen() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  Screen::SetSize(width, height);
}

// No swap paces a headless game, and the software renderer draws on threads of its own: left alone, the game runs ever
// further ahead of what is drawn, each frame not yet drawn is held in memory, and destroying the context at the end
// first draws every one of them, for minutes on a loaded machine, while the save waits to be closed. One frame is drawn
// while the next is made, as with a window's two buffers.
void Window::WaitForFrameBefore() {
  const GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (const auto before = static_cast<GLsync>(_frameBeforeDrawn)) {
    // The first wait also sends this frame's drawing on its way, so that it is drawn while the next one is made.
    while (glClientWaitSync(before, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNanoseconds) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(before);
  }
  _frameBeforeDrawn = drawn;
}

void Window::ForgetFrameBefore() {
  if (const auto before = static_cast<GLsync>(std::exchange(_frameBeforeDrawn, nullptr))) glDeleteSync(before);
}

void Window::KeepFrameRate() {
  const int rate = Application::IsPaused() ? kMinimizedFrameRate : Application::TargetFrameRate();
  if (rate <= 0) return;

  using Seconds = std::chrono::duration<double>;
  const double now = Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
  // A late frame is not made up for.
  _nextFrameSeconds = std::max(_nextFrameSeconds + 1.0 / rate, now);
  std::this_thread::sleep_for(Seconds(_nextFrameSeconds - now));
}

}  // namespace engine
