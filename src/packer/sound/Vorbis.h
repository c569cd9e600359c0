#pragma once

#include <span>
#include <string>

namespace packer {

// Mono samples as an Ogg Vorbis file. The same samples give the same bytes.
std::string EncodeVorbis(std::span<const float> samples, int sampleRate);

}  // namespace packer
