#pragma once

#include <functional>
#include <span>
#include <string>

#include "packer/art/Bitmap.h"

namespace packer {

constexpr int kFramesPerSecond = 24;

struct Film {
  int width = 0;
  int height = 0;
  int frameCount = 0;
  std::function<Bitmap(int frame)> drawFrame;

  // Mono, cut or filled with silence to the film's length.
  std::span<const float> sound;
  int sampleRate = 0;
};

// An MP4 file with MPEG-4 video and AAC sound. The same film gives the same bytes.
std::string EncodeMovie(const Film& film);

}  // namespace packer
