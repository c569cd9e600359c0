#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Task.h"
#include "game/Prelude.h"
#include "game/net/connection/SaveNotice.h"

namespace Tessel {

// What a game asks every second of a server that runs in another program than itself, so that the player learns what
// the server sees of their save as soon as it sees it, with no change of theirs to carry it: that another program
// removed the save's folder, say, so that nothing is kept until it is back. A server that does not know the question
// is not asked again.
class SaveNewsPoll : public Object {
 public:
  // For SaveNotice::ListenTo: asks while a player is signed in, and gives what came since the last frame.
  static std::function<SaveNotice::FromServer()> Listener();

  SaveNotice::FromServer Take();

 private:
  Task<> Ask(std::string session);

  bool _isAsking = false;
  bool _isUnknownToServer = false;
  // Game milliseconds.
  int64_t _nextAsk = 0;
  // What the server said last, and what it said that differs from the one before, until it is taken.
  SaveNotice::Refusal _heard;
  std::optional<SaveNotice::Refusal> _news;
};

}  // namespace Tessel
