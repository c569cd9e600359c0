#pragma once

#include <vector>

#include "packer/sound/Score.h"

namespace packer {

struct Workshop;

// Makes a bundle of each clip in sounds/, and returns their scores.
std::vector<Score> PackSounds(Workshop& workshop);

}  // namespace packer
