#pragma once

#include <string>

#include "packer/art/Drawing.h"
#include "packer/source/Words.h"

namespace packer {

// The sprite that a line of an icon list describes: "name emoji [badge=emoji] [hue=degrees] [saturation=factor]".
Drawing ReadIcon(const SourceLine& line, const std::string& folder);

}  // namespace packer
