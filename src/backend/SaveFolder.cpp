#include "backend/SaveFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "backend/SaveNames.h"
#include "backend/SaveWords.h"

namespace backend {

// Whether the path is marked immutable or append-only, as `chattr +i` or `+a` marks it, asked without opening it, so
// that no lock that the database holds on it goes with a handle closed.
bool IsMarkedUnchangeable(const std::filesystem::path& path) {
  struct statx status {};
  if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &status) != 0) return false;
  const std::uint64_t marks = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
  return (status.stx_attributes_mask & marks) != 0 && (status.stx_attributes & marks) != 0;
}

namespace {

namespace fs = std::filesystem;

// What play writes before the player could be told that the disk is full: a few hundred changes and their log.
constexpr std::uintmax_t kRoomToPlay = 1 << 20;
// As much as the smallest change that play writes.
constexpr size_t kTrialBytes = 4096;
constexpr const char* kNothingChanged = "Nothing has been changed.";

std::string UserName(unsigned user) {
  std::array<char, 1024> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
  return "user " + std::to_string(user);
}

// As a command names the user: by name, or by number where the user has none.
std::string UserInCommand(unsigned user) {
  const std::string name = UserName(user);
  return name == "user " + std::to_string(user) ? std::to_string(user) : name;
}

std::string Size(std::uintmax_t bytes) {
  constexpr double kMegabyte = 1 << 20;
  if (bytes < (1 << 20)) return fmt::format("{} KB", (bytes + 1023) / 1024);
  return fmt::format("{:.1f} MB", static_cast<double>(bytes) / kMegabyte);
}

// How the player would name it: "the save ...", "the folder ...".
std::string Naming(const fs::path& path, bool isFolder) {
  if (isFolder) return "the folder " + path.string();
  if (path == path.parent_path() / kSaveName) return "the save " + path.string();
  return "the file " + path.string() + ", part of the save,";
}

std::string DiskFull(const fs::path& path, bool isFolder, std::uintmax_t room, std::uintmax_t needed) {
  return fmt::format(
      "Fernhollow cannot keep your progress: the disk that holds {} is full. It has room for {} more, and the game "
      "needs {}. {} Make room on that disk, then start again.",
      Naming(path, isFolder), Size(room), Size(needed), kNothingChanged);
}

// Where the disk that holds `path` is mounted: the highest folder above it on the same device. Empty when it cannot be
// told.
fs::path MountPoint(const fs::path& path) {
  struct stat below {};
  fs::path place = fs::absolute(path);
  if (stat(place.c_str(), &below) != 0) return {};
  for (fs::path above = place.parent_path(); above != place; place = above, above = place.parent_path()) {
    struct stat status {};
    if (stat(above.c_str(), &status) != 0 || status.st_dev != below.st_dev) break;
  }
  return place;
}

// The disk that holds a path, as the player would name it, and how it is made to take writes again: by where it is
// mounted, where that can be told and is not the whole system's disk.
struct ReadOnlyDisk {
  std::string named;    // Such as "the disk mounted at /media/usb".
  std::string example;  // " (for example: ...)", or empty.
};

ReadOnlyDisk ReadOnlyDiskOf(const fs::path& path) {
  const fs::path mountPoint = MountPoint(path);
  if (mountPoint.empty() || mountPoint == mountPoint.root_path()) return {"that disk", ""};
  return {fmt::format("the disk mounted at {}", mountPoint.string()),
          fmt::format(" (for example: sudo mount -o remount,rw {})", mountPoint.string())};
}

// Before a start, nothing waits: the disk can be made writable again, or the folder copied to another one, which goes
// on from what the disk holds, where a folder named alone would start a new farm.
std::string MakeWritableBeforeAStart(const fs::path& path, bool isFolder) {
  const ReadOnlyDisk disk = ReadOnlyDiskOf(path);
  const fs::path folder = isFolder ? path : path.parent_path();
  return fmt::format(
      "Make {0} writable again{1}, then start again. A disk that turned read-only after an error takes writes only "
      "once it has been checked: until then, copy the folder {2} to another disk, and name the copy with --data-dir",
      disk.named, disk.example, folder.string());
}

// What is wrong with a path that refused to be written with `error`, and what puts it right, in the words that the
// start and play share. `toMake` is the folder that the game would have made inside it, when the path is a folder above
// the game's own, such as / or /opt, which is not the player's to take.
struct Unwritable {
  std::string fault;
  std::string remedy;  // Empty when there is nothing that the player could do.
  bool isRemedyBeforeAStart = false;
  // Another folder in place of this one: a start's remedy alone, since what play has not saved is in the running
  // program, which must stay open.
  std::string elsewhere;
};

// Of the path, and of a file its log too, which the database writes first and names the file for: those so marked.
std::vector<fs::path> MarkedUnchangeable(const fs::path& path, bool isFolder) {
  std::vector<fs::path> marked;
  if (IsMarkedUnchangeable(path)) marked.push_back(path);
  const fs::path log = path.string() + kWriteAheadLog;
  if (!isFolder && IsMarkedUnchangeable(log)) marked.push_back(log);
  return marked;
}

Unwritable Describe(const fs::path& path, bool isFolder, int error, const Disk& disk, const fs::path& toMake) {
  const std::string named = Naming(path, isFolder);
  if (error == EROFS && toMake.empty()) {
    return {fmt::format("{} lies on a disk that can only be read", named), MakeWritableBeforeAStart(path, isFolder)};
  }
  if (error == EROFS) {
    // The game's folder is not there yet, so there is nothing to copy: the disk is made writable, or another one named.
    const ReadOnlyDisk readOnly = ReadOnlyDiskOf(path);
    return {fmt::format("{} lies on a disk that can only be read", named),
            fmt::format("Make {} writable again{} and start again, or name a folder on another disk with --data-dir",
                        readOnly.named, readOnly.example)};
  }
  if (error == EIO) {
    const fs::path folder = isFolder ? path : path.parent_path();
    return {fmt::format("the disk that holds {} fails to write it", named),
            fmt::format("Check that disk, and copy the folder {} to another disk while it can still be read",
                        folder.string())};
  }
  if (error == EAGAIN) {
    return {fmt::format("another program has {} open, and holds it locked while it changes it", named),
            "Close that program, such as a tool that edits databases", /*isRemedyBeforeAStart=*/true};
  }
  if (error == EBUSY) {
    return {fmt::format("another program has {} open and is reading it, and what the game saves waits until that "
                        "program has finished",
                        named),
            "Close that program, such as a tool that opens or copies databases", /*isRemedyBeforeAStart=*/true};
  }
  if (error == EISDIR) {
    return {fmt::format("{} is a folder, not a file", named),
            fmt::format("Move that folder out of {}", path.parent_path().string()),
            /*isRemedyBeforeAStart=*/true};
  }
  if (error != EACCES && error != EPERM) {
    return {fmt::format("{} cannot be written ({})", named, std::strerror(error)), ""};
  }

  const std::optional<unsigned> owner = disk.Owner(path);
  if (owner && *owner != geteuid() && !toMake.empty()) {
    return {fmt::format("it cannot make the folder {}, as {} belongs to another user, {}, so {} may not write to it",
                        toMake.string(), named, UserName(*owner), UserName(geteuid())),
            "Name a folder of your own with --data-dir"};
  }
  if (owner && *owner != geteuid()) {
    return {fmt::format("{} belongs to another user, {}, so {} may not write to it", named, UserName(*owner),
                        UserName(geteuid())),
            fmt::format("Give it back to yourself (for example: sudo chown -R {} {})", UserInCommand(geteuid()),
                        path.string()),
            /*isRemedyBeforeAStart=*/false, "name another folder with --data-dir"};
  }
  if (const std::vector<fs::path> marked = MarkedUnchangeable(path, isFolder); !marked.empty()) {
    std::string names;
    for (const fs::path& file : marked) names += " " + file.string();
    return {fmt::format("{} is marked so that nothing may change it, which no permission undoes", named),
            fmt::format("Take the mark away (for example: sudo chattr -i -a{})", names),
            /*isRemedyBeforeAStart=*/true};
  }
  // A folder made read-only with the save's files in it, as `chmod -R a-w` or a copy from a read-only disk leaves it,
  // would otherwise refuse them one by one, a start at a time.
  if (isFolder) {
    return {fmt::format("{} is read-only", named),
            fmt::format("Allow writing to it and to the files in it (for example: chmod -R u+w {})", path.string()),
            /*isRemedyBeforeAStart=*/true};
  }
  return {fmt::format("{} is read-only", named),
          fmt::format("Allow writing to it (for example: chmod u+w {})", path.string()),
          /*isRemedyBeforeAStart=*/true};
}

// The words for a path that refused to be written with `error` before anything was played.
std::string Refused(const fs::path& path, bool isFolder, int error, const Disk& disk, const fs::path& toMake = {}) {
  if (error == ENOSPC || error == EDQUOT) {
    return DiskFull(path, isFolder, disk.Room(isFolder ? path : path.parent_path()), kRoomToPlay);
  }
  const Unwritable unwritable = Describe(path, isFolder, error, disk, toMake);
  const std::string fault =
      fmt::format("Fernhollow cannot keep your progress: {}. {}", unwritable.fault, kNothingChanged);
  if (unwritable.remedy.empty()) return fault;
  const std::string orElsewhere = unwritable.elsewhere.empty() ? "" : ", or " + unwritable.elsewhere;
  return fmt::format("{} {}{}{}", fault, unwritable.remedy, orElsewhere,
                     unwritable.isRemedyBeforeAStart ? ", then start again." : ".");
}

// The nearest folder that is there, of the path's own and those above it.
fs::path NearestFolderThere(fs::path path) {
  std::error_code ignored;
  while (!fs::is_directory(path, ignored) && path.has_relative_path()) path = path.parent_path();
  return path;
}

std::uintmax_t SizeOfSave(const fs::path& save) {
  std::uintmax_t size = 0;
  std::error_code missing;
  for (const char* companion : kCompanions) {
    const std::uintmax_t bytes = fs::file_size(save.string() + companion, missing);
    if (!missing) size += bytes;
  }
  const std::uintmax_t bytes = fs::file_size(save, missing);
  return missing ? size : size + bytes;
}

void CheckSaveTakesWrites(const fs::path& folder, const Disk& disk) {
  const fs::path save = folder / kSaveName;
  std::vector<fs::path> files = {save};
  for (const char* companion : kCompanions) files.push_back(save.string() + companion);

  std::error_code ignored;
  for (const fs::path& file : files) {
    if (!fs::exists(file, ignored)) continue;
    if (const int error = disk.TryOpenToWrite(file)) throw UnusableSave(Refused(file, /*isFolder=*/false, error, disk));
  }

  // Each start copies the save before it plays.
  const std::uintmax_t needed = SizeOfSave(save) + kRoomToPlay;
  const std::uintmax_t room = disk.Room(folder);
  if (room < needed) throw UnusableSave(DiskFull(folder, /*isFolder=*/true, room, needed));
}

}  // namespace

const Disk& Disk::Real() {
  static const Disk real;
  return real;
}

int Disk::TryNewFile(const fs::path& folder) const {
  const fs::path trial = folder / fmt::format(".write-check-{}", getpid());
  // One left by a program that ended before it could remove it.
  unlink(trial.c_str());
  const int descriptor = open(trial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) return errno;

  const std::string bytes(kTrialBytes, '\0');
  const ssize_t written = write(descriptor, bytes.data(), bytes.size());
  const int error = written < 0 ? errno : (static_cast<size_t>(written) < bytes.size() ? ENOSPC : 0);
  close(descriptor);
  unlink(trial.c_str());
  return error;
}

int Disk::TryOpenToWrite(const fs::path& file) const {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  close(descriptor);
  return 0;
}

int Disk::MayWrite(const fs::path& file) const {
  return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

std::uintmax_t Disk::Room(const fs::path& folder) const {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return UINTMAX_MAX;
  return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
}

std::optional<unsigned> Disk::Owner(const fs::path& path) const {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return status.st_uid;
}

namespace {

// A folder that refused to be made or to take a file. `toMake` is the folder that was to be made inside it.
[[noreturn]] void RefuseFolder(const fs::path& folder, int refusal, const Disk& disk, const fs::path& toMake = {}) {
  if (refusal == EACCES || refusal == EPERM || refusal == EROFS || refusal == EIO || refusal == ENOSPC ||
      refusal == EDQUOT) {
    throw UnusableSave(Refused(folder, /*isFolder=*/true, refusal, disk, toMake));
  }
  throw std::runtime_error("Cannot keep the game's files in " + (toMake.empty() ? folder : toMake).string() + ": " +
                           std::generic_category().message(refusal) + ". Name another folder with --data-dir.");
}

// The folders that were missing, made here, from the deepest up. Throws when they cannot be made, leaving none.
std::vector<fs::path> MakeFolders(const fs::path& folder, const Disk& disk) {
  std::vector<fs::path> made;
  std::error_code error;
  for (fs::path missing = folder; !missing.empty() && !fs::exists(missing, error); missing = missing.parent_path()) {
    made.push_back(missing);
    if (!missing.has_relative_path()) break;
  }
  fs::create_directories(folder, error);
  if (!error && !fs::is_directory(folder)) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) return made;

  const int refusal = error.value();
  for (const fs::path& path : made) fs::remove(path, error);
  // A folder that cannot be made is refused by the one above it.
  const fs::path refusing = NearestFolderThere(folder);
  RefuseFolder(refusing, refusal, disk, refusing == folder ? fs::path() : folder);
}

void CheckFolderTakesFiles(const fs::path& folder, const Disk& disk) {
  if (const int refusal = disk.TryNewFile(folder)) RefuseFolder(folder, refusal, disk);
}

void CheckFolderAndSave(const fs::path& folder, const Disk& disk) {
  CheckFolderTakesFiles(folder, disk);
  CheckSaveTakesWrites(folder, disk);
}

// Takes the folder, made when missing, and runs the checks while it holds it. That another program has the folder
// matters more than what the disk would say, so the lock comes first; the lock itself writes nothing. A refused start
// leaves no folder that it made. `made` gets the folders that it made, from the deepest up.
engine::FolderLock TakeChecked(const fs::path& folder, const Disk& disk, const std::function<void()>& checks,
                               std::vector<fs::path>& made) {
  made = MakeFolders(folder, disk);
  std::optional<engine::FolderLock> lock = engine::FolderLock::Take(folder);
  if (!lock) throw UnusableSave(SaveFolder::InUse(folder));
  try {
    checks();
  } catch (...) {
    std::error_code ignored;
    for (const fs::path& path : made) fs::remove(path, ignored);
    throw;
  }
  return std::move(*lock);
}

// What waits is in the running program alone, so what puts it right is done while the program stays open: the disk is
// to take writes again. A disk that the system made read-only after an error takes writes only once it has been
// unmounted and checked, which cannot be while the game holds the save on it, so the player is told what is lost then;
// a copy of the folder on another disk is a start's remedy, which the next start gives.
std::string MakeWritableAgain(const fs::path& file) {
  const ReadOnlyDisk disk = ReadOnlyDiskOf(file);
  return fmt::format(
      "With the game open, make {0} writable again{1}. A disk that turned read-only after an error refuses until it "
      "is checked: then what you did since cannot be saved, and the next start says how to go on",
      disk.named, disk.example);
}

}  // namespace

std::string RefusedInPlay(const fs::path& file, int error, const Disk& disk) {
  if (error == ENOSPC || error == EDQUOT) {
    return fmt::format("There is no room left on the disk that holds the save, {}. Free some space on that disk.",
                       file.string());
  }
  // The folder that holds the save refuses the log made again in it.
  std::error_code unknown;
  const bool isFolder = error != EISDIR && fs::is_directory(file, unknown);
  Unwritable unwritable = Describe(file, isFolder, error, disk, /*toMake=*/{});
  if (error == EROFS) unwritable.remedy = MakeWritableAgain(file);
  std::string words = unwritable.fault + ".";
  // Each description begins in lower case, with "the" or "it".
  words[0] = static_cast<char>(words[0] - 'a' + 'A');
  if (!unwritable.remedy.empty()) words += " " + unwritable.remedy + ".";
  return words;
}

std::string RefusedAtAStart(const fs::path& file, int error, std::uintmax_t bytesToWrite, const Disk& disk) {
  if (error == ENOSPC || error == EDQUOT) {
    return DiskFull(file.parent_path(), /*isFolder=*/true, disk.Room(file.parent_path()), bytesToWrite + kRoomToPlay);
  }
  return Refused(file, /*isFolder=*/false, error, disk);
}

std::vector<fs::path> FilesOfASave(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  const std::string prefix = fs::path(kSaveName).stem().string() + ".";
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with(prefix)) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

void RefuseANewSaveBesideAFarm(const fs::path& saveFolder, const fs::path& holder) {
  if (!FilesOfASave(saveFolder).empty()) return;

  FarmWithin within{.given = holder};
  std::error_code error;
  for (fs::directory_iterator entry(holder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code unknown;
    if (!entry->is_directory(unknown) || entry->path() == saveFolder) continue;
    if (!FilesOfASave(entry->path() / kGamesSaveFolder).empty()) within.dataFolders.push_back(entry->path());
  }
  if (within.dataFolders.empty()) return;
  std::ranges::sort(within.dataFolders);
  throw AboveAFarm(within.Words());
}

std::function<std::string(const fs::path&, int)> RefusedInPlayOn(const Disk& disk) {
  return [&disk](const fs::path& file, int error) { return RefusedInPlay(file, error, disk); };
}

std::function<std::string(const fs::path&, int)> RefusedAtAStartOn(const Disk& disk) {
  return [&disk](const fs::path& file, int error) { return RefusedAtAStart(file, error, 0, disk); };
}

engine::FolderLock TakeWritableFolder(const fs::path& folder, const Disk& disk) {
  std::vector<fs::path> made;
  return TakeChecked(
      folder, disk, [&] { CheckFolderTakesFiles(folder, disk); }, made);
}

SaveFolder SaveFolder::Take(const fs::path& folder, const Disk& disk) {
  std::vector<fs::path> made;
  engine::FolderLock lock = TakeChecked(
      folder, disk, [&] { CheckFolderAndSave(folder, disk); }, made);
  return SaveFolder(std::move(lock), folder, std::move(made));
}

void SaveFolder::CheckTakesWrites(const Disk& disk) const {
  CheckFolderAndSave(_folder, disk);
}

bool SaveFolder::HoldAgain() {
  if (_lock->Holds(_folder)) return true;

  std::optional<engine::FolderLock> lock = engine::FolderLock::Take(_folder);
  if (!lock) return false;
  _lock.reset();
  _lock.emplace(std::move(*lock));
  return true;
}

void SaveFolder::RemoveWhatItMade() const {
  std::error_code ignored;
  for (const fs::path& path : _made) fs::remove(path, ignored);
}

std::optional<fs::path> SaveFolder::MovedTo() const {
  if (_lock->Holds(_folder)) return std::nullopt;
  return _lock->Where();
}

std::string SaveFolder::InUse(const fs::path& folder) {
  const std::string holder = engine::FolderLock::Holder(folder).value_or("another program");
  return fmt::format(
      "Fernhollow cannot open your save: {} is already open in {}. {} Go on in that one, or close it before you start "
      "again.",
      Naming(folder, /*isFolder=*/true), holder, kNothingChanged);
}

}  // namespace backend
