// An open movie file: its pictures one after another, and its whole sound. Private to this folder.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/video/MediaTrack.h"

struct SwsContext;

namespace engine {

// Throws std::runtime_error for a file that is missing or damaged. May be opened on another thread.
class Movie {
 public:
  explicit Movie(const std::string& path);

  // No values for a silent movie.
  const AudioSamples& Sound() const { return _sound; }

  // Moves on to the picture that belongs to that moment. False when it is still the same one.
  bool AdvanceTo(double seconds);
  bool IsOverAt(double seconds) const { return !_next && seconds >= _endOfCurrent; }
  // The current picture as RGBA, bottom row first; valid until the next call.
  std::span<const uint8_t> Pixels(int width, int height);

 private:
  MediaTrack _pictures;
  AudioSamples _sound;
  MediaPointer<AVFrame, av_frame_free> _current;
  const AVFrame* _next = nullptr;
  double _endOfCurrent = 0;
  std::unique_ptr<SwsContext, void (*)(SwsContext*)> _scaler;
  std::vector<uint8_t> _pixels;
};

}  // namespace engine
