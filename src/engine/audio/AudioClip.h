#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Asset.h"

namespace engine {

class AudioBuffer;

struct AudioSamples {
  int rate = 44100;
  int channels = 1;             // 1 or 2
  std::vector<int16_t> values;  // The channels take turns.
};

// A sound or a piece of music.
class AudioClip : public Asset {
 public:
  // From a mono or stereo Ogg or WAV file, which is only decoded when it is first heard. Damaged bytes give a logged
  // error and a clip of no length.
  static Ref<AudioClip> FromBytes(std::string bytes);
  static Ref<AudioClip> FromSamples(AudioSamples samples);

  // In seconds.
  float Length() const { return _length; }

 private:
  friend class AudioSource;

  // Null when nothing can be heard.
  std::shared_ptr<AudioBuffer> Buffer();

  float _length = 0;
  std::string _file;
  AudioSamples _samples;
  std::shared_ptr<AudioBuffer> _buffer;
};

}  // namespace engine
