#pragma once

#include <string>

#include "packer/art/Bitmap.h"
#include "packer/source/Problems.h"

namespace packer {

// Draws an SVG document into that many pixels.
Bitmap Rasterise(const std::string& svg, int width, int height, const Location& where);

}  // namespace packer
