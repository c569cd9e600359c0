#include "backend/SaveWatch.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace backend {
namespace {

// A database's header: its format, its page size and count, and the counters that its writes move.
constexpr std::streamsize kHeaderBytes = 100;

}  // namespace

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  const bool isFile = S_ISREG(status.st_mode);
  return FileIdentity{.device = status.st_dev,
                      .inode = status.st_ino,
                      .size = isFile ? static_cast<std::uintmax_t>(status.st_size) : 0,
                      .modifiedNs = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::string HeaderOf(const std::filesystem::path& file) {
  std::string header(kHeaderBytes, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(header.data(), kHeaderBytes);
  header.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return header;
}

// The file changes its size and its time of writing only at the backend's own checkpoints, after each of which it is
// looked at again, so a move of either is another program's write. A cut leaves the header as it was, as far as it
// reaches; a file written over has a header of its own.
SaveChange FindSaveChange(const FileIdentity& held, const std::string& heldHeader,
                          const std::optional<FileIdentity>& now, const std::filesystem::path& file) {
  if (!now) return SaveChange::Removed;
  if (now->device != held.device || now->inode != held.inode) return SaveChange::Replaced;
  if (now->size == held.size && now->modifiedNs == held.modifiedNs) return SaveChange::None;
  if (now->size < held.size && heldHeader.starts_with(HeaderOf(file))) return SaveChange::CutShort;
  return SaveChange::WrittenInPlace;
}

}  // namespace backend
