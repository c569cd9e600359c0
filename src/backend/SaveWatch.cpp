#include "backend/SaveWatch.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include "backend/SaveFolder.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGoesOn = "The game holds everything that was saved.";

// Completes "Another program ... while the game was playing".
std::string WhatWasDone(const fs::path& save, SaveChange change) {
  switch (change) {
    case SaveChange::Replaced: return fmt::format("put another file in the place of the save, {},", save.string());
    case SaveChange::CutShort: return fmt::format("cut the save, {}, short", save.string());
    default: return fmt::format("removed the save, {},", save.string());
  }
}

// What stopped a save from being written back, and what the player can do, completing "It cannot be written again: ".
std::string WhatStopsIt(const SaveNotWrittenBack& stop) {
  const fs::path folder = stop.save.parent_path();
  std::error_code unknown;
  if (!fs::is_directory(folder, unknown)) {
    return fmt::format(
        "the folder that held it, {0}, is gone too. {1} Make that folder again (for example: mkdir -p {0}), and "
        "the game writes the save into it.",
        folder.string(), kGoesOn);
  }
  if (stop.folderTakenBy) {
    return fmt::format(
        "another program, {}, took the folder that held it, {}, once that folder was made again. {} Close that "
        "program, and the game writes the save into the folder.",
        *stop.folderTakenBy, folder.string(), kGoesOn);
  }
  if (stop.readsBackDamaged) {
    return "what the game holds of it reads back damaged, so nothing more can be saved into it. The cut file is kept "
           "as it was. Quit, and start the game again: it offers to play on from the newest sound copy of the save.";
  }
  if (Disk::Real().Room(folder) < stop.bytesToWrite) {
    return fmt::format("there is no room for it on the disk that holds {}. {} Free some space on that disk.",
                       folder.string(), kGoesOn);
  }
  return fmt::format("{}. {}", stop.failure, kGoesOn);
}

}  // namespace

std::optional<FileIdentity> FileIdentity::Of(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  const bool isFile = S_ISREG(status.st_mode);
  return FileIdentity{.device = status.st_dev,
                      .inode = status.st_ino,
                      .size = isFile ? static_cast<std::uintmax_t>(status.st_size) : 0};
}

SaveChange FindSaveChange(const FileIdentity& held, const std::optional<FileIdentity>& now) {
  if (!now) return SaveChange::Removed;
  if (now->device != held.device || now->inode != held.inode) return SaveChange::Replaced;
  // The backend's own writes never make it smaller: it reclaims no space from the file.
  if (now->size < held.size) return SaveChange::CutShort;
  return SaveChange::None;
}

std::string SaveWrittenBack::Words() const {
  const std::string writtenAgain =
      "The save has been written again from what the game holds, with nothing lost, and the game goes on in it.";
  if (change == SaveChange::CutShort) {
    return fmt::format(
        "Another program cut the save, {}, short while the game was playing: it had {} bytes and has {}. The cut "
        "file is kept as it was, as {}. {}",
        save.string(), hadBytes, nowBytes, kept.value_or(fs::path()).string(), writtenAgain);
  }
  if (change == SaveChange::Replaced && kept) {
    return fmt::format(
        "Another program put {} in the place of the save, {}, while the game was playing. That {} is kept as it was, "
        "as {}. {}",
        wasFolderInItsPlace ? "a folder" : "another file", save.string(), wasFolderInItsPlace ? "folder" : "file",
        kept->string(), writtenAgain);
  }
  if (change == SaveChange::Replaced) {
    return fmt::format("Another program put an empty file in the place of the save, {}, while the game was playing. {}",
                       save.string(), writtenAgain);
  }
  return fmt::format("Another program removed the save, {}, while the game was playing. {}", save.string(),
                     writtenAgain);
}

std::string SaveNotWrittenBack::Words() const {
  return fmt::format("Another program {} while the game was playing, and it cannot be written again: {}",
                     WhatWasDone(save, change), WhatStopsIt(*this));
}

}  // namespace backend
