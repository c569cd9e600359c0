#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

// What the server tells the player once about their save, such as that another program removed its file and the
// server wrote it again with nothing lost. A server elsewhere sends it with whatever reply it sends next, and is asked
// for it every second (SaveNewsPoll); the one that runs in the game's own process hands it over as soon as it has it.
// It is shown as soon as the box can be read, each in turn.
class SaveNotice {
 public:
  // Why the server keeps no change from now on, in the words that a change refused meanwhile is answered with; empty
  // words once it keeps them again.
  struct Refusal {
    std::string words;
    // Nothing more can be kept until the server starts again.
    bool isUntilRestart = false;
    // How often the server could keep changes again since it started, once a disk that refused one took writes again
    // or the words ended.
    int keptAgain = 0;

    bool operator==(const Refusal&) const = default;
  };

  // What the server in this process has to tell at a frame.
  struct FromServer {
    // The next notice; empty when there is none.
    std::string words;
    // As soon as the server sees it, rather than at the next change; nothing while it is as it was.
    std::optional<Refusal> refusal;
  };

  static void Tell(const std::string& words);
  // Asked once a frame; it may be asked from this thread while the server's own threads work. Nothing stops asking.
  // `isServerHere` is false for a server in another program, which holds what it cannot write for as long as it runs.
  static void ListenTo(std::function<FromServer()> takeNext, bool isServerHere = true);
  static bool IsAnyUntold();
  // The notices taken that the player has not been shown yet, oldest first, which the game closing now hands back to
  // the server to tell at the next start.
  static std::vector<std::string> TakeUntold();
  // Takes what the server in this process has to tell now, as each frame does, for a decision that cannot wait for
  // the next.
  static void TakeNews();
  // The server in this process has told, as soon as it saw it, that it cannot write the save back, and has not told
  // since that it has: no file holds what was played since the game started, and only the running game does.
  static bool IsSaveHeldHereAlone();
  // The server's count of the times that it could keep changes again, as last heard: a change that it refused, and
  // said that it would tell of, is sent again once the count is no longer what it was when the change was sent.
  static int TimesKeptAgain();
  // Once a frame.
  static void Update();
};

}  // namespace Tessel
