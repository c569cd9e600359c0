#pragma once

#include <map>
#include <string>

namespace support {

// The player's progress as the running game has it, whether saved or not: each value under a path such as
// "/role/role_data/gold". What stands on the map is there for the loaded scene only.
using LiveState = std::map<std::string, std::string>;

LiveState ReadLiveState();

}  // namespace support
