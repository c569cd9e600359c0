#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "packer/art/Bitmap.h"

namespace packer {

// A coarse polygon around the solid part of a picture, in pixels from its bottom left. Soft shadows stay outside it.
// Empty when nothing is solid.
std::vector<engine::Vec2> TraceOutline(const Bitmap& picture);

}  // namespace packer
