#pragma once

#include <string>

namespace packer {

class MapPalette;
struct Workshop;

// The key of a map's file. Its stem is the name by which the server list knows the map.
std::string MapKey(const std::string& name);

// Makes the map file and the object list of each map in maps/.
void PackMaps(Workshop& workshop, const MapPalette& palette);

}  // namespace packer
