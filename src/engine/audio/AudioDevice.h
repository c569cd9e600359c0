#pragma once

#include <memory>

namespace engine {

class AudioOutput;

// Makes sound audible while it lives. Without one, or on a machine that has no sound, sources run their course in
// silence.
class AudioDevice {
 public:
  AudioDevice();

  bool IsAudible() const { return _output != nullptr; }

 private:
  std::shared_ptr<AudioOutput> _output;
};

}  // namespace engine
