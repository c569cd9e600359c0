#pragma once

#include <vector>

#include "packer/sound/Score.h"

namespace packer {

struct Workshop;

// Encodes the slide shows of movies/, which take their sound from the scores.
void PackMovies(Workshop& workshop, const std::vector<Score>& scores);

}  // namespace packer
