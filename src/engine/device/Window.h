// The program's one window, with an OpenGL ES 3 context that is current on the main thread while it lives.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class WindowEvents;

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool isHeadless = false;  // Draws without a display.
};

// A place on the desktop, in the display's coordinates.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The largest window of the asked shape that `usable` holds, and no larger than asked, centred in it.
WindowPlace FitWindow(int width, int height, const WindowPlace& usable);

class Window {
 public:
  // Throws std::runtime_error, with one line for the player, when there is no display or no such context.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  ~Window();

  static bool IsOpen();

  // Passes the system's events on to `Input`, `Screen` and `Application`.
  void PumpEvents();
  // Shows the frame, then waits as long as `Application::TargetFrameRate` asks. Headless, where nothing shows it, it
  // waits only until the frame before it is drawn.
  void Present();

 private:
  struct VideoSystem {
    explicit VideoSystem(bool isHeadless);
    ~VideoSystem();
  };

  void CreateContext();
  void MeasureScreen();
  void KeepFrameRate();
  void WaitForFrameBefore();
  void ForgetFrameBefore();

  bool _isHeadless;
  VideoSystem _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  std::unique_ptr<WindowEvents> _events;
  double _nextFrameSeconds = 0;
  void* _frameBeforeDrawn = nullptr;  // The GL fence set at the end of the last headless frame.
};

}  // namespace engine
