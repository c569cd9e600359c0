#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/base/Ref.h"
#include "engine/device/Window.h"

namespace engine {

// The window, the sound device and the frame loop. `Application::Configure` comes first.
class Engine : public Object {
 public:
  // Throws std::runtime_error, with one line for the player, when the window cannot be opened.
  explicit Engine(const WindowOptions& options);
  // Tells the components that the program ends, then destroys the scene while there is still a GL context.
  ~Engine() override;

  // Without `draw` the frame is only culled, which is enough for everything but a picture.
  void RunFrame(bool draw = true);

 private:
  Window _window;
  AudioDevice _audio;
};

}  // namespace engine
