#pragma once

#include <functional>
#include <string>

#include "game/Prelude.h"

namespace Tessel {

// What the server tells the player once about their save, such as that another program removed its file and the
// server wrote it again with nothing lost. A server elsewhere sends it with whatever reply it sends next; the one that
// runs in the game's own process hands it over as soon as it has it. It is shown as soon as the box can be read, each
// in turn.
class SaveNotice {
 public:
  static void Tell(const std::string& words);
  // Asked once a frame for the next notice of the server in this process, empty when there is none; it may be asked
  // from this thread while the server's own threads work. Nothing stops asking.
  static void ListenTo(std::function<std::string()> takeNext);
  static bool IsAnyUntold();
  // Once a frame.
  static void Update();
};

}  // namespace Tessel
