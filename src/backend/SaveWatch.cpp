#include "backend/SaveWatch.h"

#include <sys/stat.h>

namespace backend {

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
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

}  // namespace backend
