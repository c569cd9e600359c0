#pragma once

#include <string>

#include "game/Prelude.h"

namespace Tessel {

// What the server tells the player once about their save, such as that another program removed its file and the
// server wrote it again with nothing lost. It comes with whatever reply the server sends next, and is shown as soon as
// the box can be read, each in turn.
class SaveNotice {
 public:
  static void Tell(const std::string& words);
  static bool IsAnyUntold();
  // Once a frame.
  static void Update();
};

}  // namespace Tessel
