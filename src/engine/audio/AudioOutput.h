// The sound library's objects. Private to this folder. Each keeps what it depends on alive, so they may go in any
// order.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct AudioSamples;

class AudioOutput {
 public:
  // Null when the machine has no sound.
  static std::shared_ptr<AudioOutput> Open();
  // Null unless it is open.
  static std::shared_ptr<AudioOutput> Current();

  AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  ~AudioOutput();
};

class AudioBuffer {
 public:
  AudioBuffer(std::shared_ptr<AudioOutput> output, const AudioSamples& samples);
  AudioBuffer(const AudioBuffer&) = delete;
  ~AudioBuffer();

  uint32_t Name() const { return _name; }

 private:
  std::shared_ptr<AudioOutput> _output;
  uint32_t _name = 0;
};

struct VoiceMix {
  float gain = 1;
  float pitch = 1;
  float pan = 0;  // -1 is left, 1 right. Only a mono sound moves.
  bool loops = false;
};

// One sound being heard, from its making until its end or its destruction.
class AudioVoice {
 public:
  AudioVoice(std::shared_ptr<AudioBuffer> buffer, const VoiceMix& mix, float startSeconds);
  AudioVoice(const AudioVoice&) = delete;
  ~AudioVoice();

  void SetMix(const VoiceMix& mix);
  bool IsSounding() const;

 private:
  std::shared_ptr<AudioBuffer> _buffer;
  uint32_t _name = 0;  // Stays 0, which the library ignores, when all its voices are taken.
};

}  // namespace engine
