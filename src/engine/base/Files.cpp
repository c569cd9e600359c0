/*
 * Reads, replaces, appends to and lists files on a POSIX system, and takes paths apart. A
 * whole-file write fills a draft beside the target and renames it into place, while an append goes
 * straight to the file and is cut back if it falls short. Both make the folder first through
 * MakeFolders, which consults the program's own folder, shared between threads under a mutex.
 * Failures come back as false or an empty optional.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/base/Collections.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Store(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
  Files::MakeFolders(Path::Folder(path));
  std::ofstream file(path, std::ios::binary | mode);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what the stream still buffers, so the check has to come after it.
  file.close();
  return file.good();
}

// Writes a new file and waits until the disk holds it.
bool StoreDurably(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return false;

  bool isWritten = true;
  for (size_t done = 0; isWritten && done < bytes.size();) {
    const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
    // A write may take only part, and the next goes on from there; an interrupted one is tried
    // again, and a count of 0 ends the loop as a failure.
    isWritten = count > 0 || (count < 0 && errno == EINTR);
    if (count > 0) done += static_cast<size_t>(count);
  }
  isWritten = isWritten && fsync(file) == 0;
  return close(file) == 0 && isWritten;
}

// Makes a rename in the folder last. A file system that cannot flush a folder has nothing to flush.
bool FlushFolder(const std::string& folder) {
  const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;

  const bool isFlushed = fsync(handle) == 0 || errno == EINVAL;
  close(handle);
  return isFlushed;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool Files::FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<std::string> Files::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A folder can be opened as a stream too, so Exists refuses whatever is not a regular file.
  if (!file || !Exists(path)) return std::nullopt;

  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool Files::Write(const std::string& path, std::string_view bytes, Sync sync) {
  static std::atomic<int> writes = 0;
  // The process id and the counter keep two writers of one path off each other's drafts. The draft
  // lies in the target's own folder because a rename cannot cross file systems.
  const std::string draft = Format("{0}.{1}-{2}.tmp", path, getpid(), ++writes);
  if (sync == Sync::Skip) {
    if (Store(draft, bytes, std::ios::trunc) && Rename(draft, path)) return true;
  } else {
    MakeFolders(Path::Folder(path));
    // The order matters: the content is on disk before the rename shows it, and the folder is
    // flushed after. If only that last flush fails, the result is false although the new content
    // is in place.
    if (StoreDurably(draft, bytes) && Rename(draft, path)) return FlushFolder(Path::Folder(path));
  }

  // Delete may change errno, which tells the caller why the write failed.
  const int error = errno;
  Delete(draft);
  errno = error;
  return false;
}

bool Files::Append(const std::string& path, std::string_view bytes) {
  MakeFolders(Path::Folder(path));
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (file < 0) return false;

  const bool isWritten = AppendWhole(file, bytes);
  const int error = errno;
  close(file);
  errno = error;
  return isWritten;
}

// Another program may append to the same file, so only a file that ends with what this write left is cut back.
bool Files::AppendWhole(int file, std::string_view bytes) {
  struct stat before {};
  if (fstat(file, &before) != 0) return false;

  size_t done = 0;
  errno = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
    if (count > 0) {
      done += static_cast<size_t>(count);
    } else if (count == 0 || errno != EINTR) {
      break;
    }
  }
  if (done == bytes.size()) return true;

  // A write that stopped without a reason still failed.
  const int error = errno != 0 ? errno : EIO;
  // With 100 bytes before and 30 of 50 written, the file is cut back only if it is now 130 long;
  // any other size means that someone else changed it.
  struct stat after {};
  if (done > 0 && fstat(file, &after) == 0 && after.st_size == before.st_size + static_cast<off_t>(done)) {
    // NOLINTNEXTLINE(bugprone-unused-return-value): the write has failed whatever this does.
    (void)ftruncate(file, before.st_size);
  }
  errno = error;
  return false;
}

namespace {

// Downloads write from threads of their own.
std::mutex ownFolderMutex;
std::string ownFolder;

// The program's own folder, when `path` is that folder or lies below it.
std::optional<std::string> OwnFolderOf(const std::string& path) {
  const std::lock_guard lock(ownFolderMutex);
  // The added "/" keeps "/srv/game2" from counting as below "/srv/game". The comparison is by
  // text, so another spelling of the folder does not match.
  if (ownFolder.empty() || (path != ownFolder && !path.starts_with(ownFolder + "/"))) return std::nullopt;
  return ownFolder;
}

}  // namespace

void Files::KeepOwnFolder(const std::string& folder) {
  const std::lock_guard lock(ownFolderMutex);
  ownFolder = folder;
}

// Below the program's own folder, each folder is made inside the one before it, and the own folder never: a folder
// moved away between a look and the making would otherwise be made again at its old name.
bool Files::MakeFolders(const std::string& path) {
  const std::optional<std::string> own = OwnFolderOf(path);
  if (!own) {
    std::error_code error;
    fs::create_directories(path, error);
    return FolderExists(path);
  }

  fs::path folder = *own;
  for (const fs::path& name : fs::path(path).lexically_relative(*own)) {
    if (name == ".") continue;
    folder /= name;
    // Once the own folder is gone the first mkdir fails, and nothing is made. EEXIST may also mean
    // a file of that name, which the check at the end turns down.
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return FolderExists(path);
}

bool Files::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

std::string Files::SetAsideName(const std::string& path) {
  const std::string stem = Path::WithoutExtension(path);
  for (int n = 1;; ++n) {
    std::string name = stem + ".damaged-" + std::to_string(n) + Path::Extension(path);
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(name, ignored))) return name;
  }
}

bool Files::Delete(const std::string& path) {
  std::error_code error;
  // On an error remove_all returns the largest number, not 0, so both tests are needed; a path
  // that is not there gives false.
  return fs::remove_all(path, error) > 0 && !error;
}

std::optional<uint64_t> Files::FreeSpace(const std::string& path) {
  std::error_code error;
  fs::path folder = fs::absolute(path, error);
  // Climbs to the nearest folder that exists; the root is its own parent, which ends the loop.
  while (!fs::exists(folder, error) && folder.has_parent_path() && folder != folder.parent_path()) {
    folder = folder.parent_path();
  }
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
  return static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (Exists(entry->path())) names.push_back(entry->path().lexically_relative(folder));
  }
  std::ranges::sort(names);
  return names;
}

std::string Path::Folder(std::string_view path) {
  return fs::path(path).parent_path();
}
std::string Path::FileName(std::string_view path) {
  return fs::path(path).filename();
}
std::string Path::Stem(std::string_view path) {
  return fs::path(path).stem();
}
std::string Path::Extension(std::string_view path) {
  return fs::path(path).extension();
}
std::string Path::WithoutExtension(std::string_view path) {
  return fs::path(path).replace_extension();
}

std::string Path::Join(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);

  if (folder.ends_with('/')) folder.remove_suffix(1);
  if (name.starts_with('/')) name.remove_prefix(1);
  return Format("{0}/{1}", folder, name);
}

// Goes by text alone: "a/../b" is refused although it would stay inside. A zero byte is refused
// because system calls end the name there.
bool Path::StaysInside(std::string_view name) {
  return !name.starts_with('/') && name.find('\0') == std::string_view::npos && !Contains(Split(name, '/'), "..");
}

}  // namespace engine
