// What the watch of the open save looks at: which file has the save's name, and how many bytes it has. The open
// database still holds every confirmed change, so a save removed or replaced under it is written back to its name
// whole, and one cut short in place is written back when what the backend holds reads sound (OpenSave).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>

#include "backend/SaveWords.h"

namespace backend {

// Which file a path names, and how many bytes it has.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::uintmax_t size = 0;

  // Nothing when the path names nothing that can be looked at.
  static std::optional<FileIdentity> Of(const std::filesystem::path& path);
};

// What became of the file that was `held`, now that the save's name names `now`.
SaveChange FindSaveChange(const FileIdentity& held, const std::optional<FileIdentity>& now);

}  // namespace backend
