#pragma once

#include "game/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tessel {

// One sound or piece of music that is being played. Times are milliseconds of the game clock.
class SoundInfo : public Object {
 public:
  // Starts the clip. Without one the record waits, as if its sound were very long.
  void setClip(const Ref<AudioClip>& clip);
  int64_t EndTime() const { return _clipLength + playTime; }

  // Empty once the source or its node has been destroyed.
  Handle<engine::AudioSource> AudioSource;
  Handle<Node> Parent;
  int64_t playTime = 0;
  bool CanRecyle = true;
  bool IsSound = true;  // False for music.
  std::string name;

 private:
  static constexpr int kLengthWithoutClip = 10'000'000;

  int _clipLength = kLengthWithoutClip;
};

}  // namespace Tessel
