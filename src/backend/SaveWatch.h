// What another program, or the player's own hand, did to the save's file while the backend held it open, and the words
// for it. The open database still holds every confirmed change, so a save removed or replaced under it is written back
// to its name whole, and one cut short in place is written back when what the backend holds reads sound.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace backend {

// Which file a path names, and how many bytes it has.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::uintmax_t size = 0;

  // Nothing when the path names nothing that can be looked at.
  static std::optional<FileIdentity> Of(const std::filesystem::path& path);
};

enum class SaveChange {
  None,
  Removed,   // Nothing has the save's name now.
  Replaced,  // Another file, or a folder, has it.
  CutShort,  // The same file has fewer bytes than it had.
};

SaveChange FindSaveChange(const FileIdentity& held, const std::optional<FileIdentity>& now);

// What became of the save, for a box: `kept` is where what stood in its place is kept, if anything was.
struct SaveWrittenBack {
  std::filesystem::path save;
  SaveChange change = SaveChange::Removed;
  std::uintmax_t hadBytes = 0;
  std::uintmax_t nowBytes = 0;
  bool wasFolderInItsPlace = false;
  std::optional<std::filesystem::path> kept;

  std::string Words() const;
};

// Why a save could not be written back, for a box: the words say first what became of it, then what stopped it, then
// what the player can do.
struct SaveNotWrittenBack {
  std::filesystem::path save;
  SaveChange change = SaveChange::Removed;
  std::uintmax_t bytesToWrite = 0;
  // What the backend holds of a save cut short reads back damaged, so it can never be written whole.
  bool readsBackDamaged = false;
  // The program that took the save's folder once it was made again, such as "fernhollow-backend (process 4711)".
  std::optional<std::string> folderTakenBy;
  std::string failure;  // The system's own words, for a cause that none of the others is.

  std::string Words() const;
};

}  // namespace backend
