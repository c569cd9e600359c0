// A device whose id is lost from both its copies signs in as a new player, and its farm seems gone. The save in the
// data folder knows which device plays each of its farms, so the game signs in to one of them again; a server elsewhere
// cannot be looked into, and the player is told what would bring the farm back. Both run before the first sign-in, once
// the preferences are read, and change nothing while the id can be read.
#pragma once

#include <string>

namespace backend {
class Backend;
}

namespace app {

// Signs in to the farm played last, or to the one that the player chooses where the save holds more than one and there
// is a window to ask in, and writes its id back. False when the player would rather quit: the id and the save are left
// as they were then.
bool FindFarmOfLostDeviceId(backend::Backend& backend, const std::string& saveFolder, bool isHeadless);

// For the servers that `configFile` names. False when the player would rather quit: the id is left as it was then.
bool TellFarmOfLostDeviceIdIsOutOfReach(const std::string& configFile, bool isHeadless);

}  // namespace app
