#pragma once

#include <string>

#include "packer/source/Problems.h"

namespace packer {

// Replaces every "emoji:X" link of an SVG document by the picture itself, taken from the installed colour font.
std::string EmbedEmoji(std::string svg, const Location& where);

}  // namespace packer
