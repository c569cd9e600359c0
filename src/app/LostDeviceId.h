// A device whose id is lost from both its copies signs in as a new player, and its farm seems gone. The save in the
// data folder knows which device plays each of its farms, so the game signs in to one of them again; a server elsewhere
// cannot be looked into, and the player is told what would bring the farm back. Both run before the first sign-in, once
// the preferences are read, and change nothing while the id can be read.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/SystemDialog.h"

namespace backend {
class Backend;
}

namespace app {

// Shows the player a box and waits: the button chosen, or nothing when the box was closed. The desktop's box, but for
// tests, which answer it themselves.
using AskPlayer = std::function<std::optional<int>(const engine::SystemDialog&)>;

// Signs in to the farm played last, or to the one that the player chooses where the save holds more than one and there
// is a window to ask in, and writes its id back. False when the player would rather quit: the id and the save are left
// as they were then.
bool FindFarmOfLostDeviceId(backend::Backend& backend, const std::string& saveFolder, bool isHeadless,
                            const AskPlayer& ask = engine::SystemDialogs::Show);

// For the servers that `configFile` names. False when the player would rather quit: the id is left as it was then.
bool TellFarmOfLostDeviceIdIsOutOfReach(const std::string& configFile, bool isHeadless,
                                        const AskPlayer& ask = engine::SystemDialogs::Show);

}  // namespace app
