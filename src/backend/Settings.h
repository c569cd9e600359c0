// What a backend is started with. The shared secrets reach the game through the start configuration.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/SaveWords.h"

namespace backend {

class Disk;

struct Settings {
  std::filesystem::path dataDir;     // Gets the database and the problem reports; made when missing.
  std::filesystem::path contentDir;  // The packer's output: cdn/, server-list.json and backend/.
  int port = 0;                      // 0 takes a free one.

  std::string salt = "fhw2468";       // Ends the text of every request token.
  std::string gatewayKey;             // When set, requests must carry the gateway's signature.
  std::string gameId = "fernhollow";  // With the game key, authorises a guest sign-in.
  std::string gameKey = "local-play";
  std::string featureSwitches;  // Sent at login, for example "sys_mail_off=1;".
  // The program that the player starts again once nothing more can be saved until this one starts again: the game,
  // which runs its own backend, unless the backend runs as a program of its own.
  std::string startedAgain = kTheGame;

  // Answers for the disk in tests, in place of the real one.
  std::shared_ptr<const Disk> disk;
  // For tests: the errno with which the seam fails the writes that requests make now (a full or failing disk that a
  // test injected), or 0. A look at whether the disk takes writes again meets it too.
  std::function<int()> seamWriteRefusal;
  // How long the open save may go unlooked at while no request comes and no name goes from its folder. A test that
  // needs the second alone makes it long.
  std::chrono::milliseconds saveWatchGap{1000};

  // Asked, while the save's folder is still held, when the save is found damaged or missing beside its copies: the
  // answer, one of its Choices, is put in the save's place and opened. Without it, or when it answers nothing, the
  // SaveToReplace is thrown.
  std::function<std::optional<Replacement>(const SaveToReplace&)> replaceSave;
};

}  // namespace backend
