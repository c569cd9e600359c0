#pragma once

#include <vector>

#include "packer/sound/Score.h"

namespace packer {

constexpr int kSampleRate = 32000;

// Plays a score into mono samples between -1 and 1.
std::vector<float> Synthesise(const Score& score);

}  // namespace packer
