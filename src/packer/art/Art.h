#pragma once

#include <map>
#include <string>

namespace packer {

struct Workshop;

// Makes the atlases and the single textures of art/. `theme` holds the values that drawings name with a "$".
void PackArt(Workshop& workshop, const std::map<std::string, std::string>& theme);

}  // namespace packer
