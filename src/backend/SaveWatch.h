// What the watch of the open save looks at: which file has the save's name, and how many bytes it has. The open
// database still holds every confirmed change, so a save removed or replaced under it is written back to its name
// whole, and one cut short in place is written back when what the backend holds reads sound (OpenSave).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "backend/SaveWords.h"

namespace backend {

// Which file a path names, how many bytes it has and when they were last written.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;

  // Nothing when the path names nothing that can be looked at.
  static std::optional<FileIdentity> Of(const std::filesystem::path& path);
};

// The first bytes of a database, which say what it holds.
std::string HeaderOf(const std::filesystem::path& file);
// A digest of every byte of a file, to tell whether they are the ones that it had; empty when it cannot be read.
std::string DigestOf(const std::filesystem::path& file);

// What became of the file that was `held`, with `heldHeader` and `heldDigest`, as the backend's own last write into it
// left it, now that the save's name, `file`, names `now`. The file is read only when its size or its time of writing
// moved since, and then the bytes decide: a time moved alone, as `touch` moves it, is no change.
SaveChange FindSaveChange(const FileIdentity& held, const std::string& heldHeader, const std::string& heldDigest,
                          const std::optional<FileIdentity>& now, const std::filesystem::path& file);

// Whether any of `pages` is one that the database in `file` needs: any but the leaves of its list of free pages,
// whose bytes nothing reads. A trunk of that list is needed, since it names the leaves.
bool IsAnyNeeded(const std::filesystem::path& file, std::set<std::int64_t> pages);

}  // namespace backend
