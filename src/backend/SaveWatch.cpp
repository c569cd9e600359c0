#include "backend/SaveWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

#include "engine/base/Files.h"

namespace backend {
namespace {

// Where the header keeps the size of a page (1 for the largest), the first trunk page of the list of free pages, and
// how many pages that list holds.
constexpr std::int64_t kPageSizeAt = 16;
constexpr std::int64_t kFirstFreeTrunkAt = 32;
constexpr std::int64_t kFreeCountAt = 36;
constexpr std::int64_t kLargestPage = 65536;

// A name removed or moved away, one moved over another, and the folder itself moved or removed. The backend's own
// writes into its files, which are many, wake nothing.
constexpr std::uint32_t kNameGone = IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// A folder removed with everything in it, as `rm -r` does, is many names gone one after another. The save is looked at
// once they have stopped for this long, not halfway through, when it would be written back into a folder on its way
// out.
constexpr int kSettleMs = 20;

// Whether anything came.
bool Drain(int fd) {
  std::array<char, 4096> events{};
  bool isAny = false;
  while (fd >= 0 && read(fd, events.data(), events.size()) > 0) isAny = true;
  return isAny;
}

}  // namespace

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  const bool isFile = S_ISREG(status.st_mode);
  return FileIdentity{.device = status.st_dev,
                      .inode = status.st_ino,
                      .size = isFile ? static_cast<std::uintmax_t>(status.st_size) : 0,
                      .modifiedNs = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec,
                      .changedNs = status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}

std::string HeaderOf(const std::filesystem::path& file) {
  std::string header(kHeaderBytes, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(header.data(), kHeaderBytes);
  header.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return header;
}

bool BeginsAsADatabase(const std::filesystem::path& file) {
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  return HeaderOf(file).starts_with(kMagic);
}

// The file changes its size and its times only at the backend's own checkpoints, after each of which it is looked at
// again, so a move of any is another program's. A cut leaves the header as it was, as far as it reaches; so do bytes
// written into the file past its header, where a file written over begins with a header of its own; and one whose time
// alone moved has the bytes that it had.
SaveChange FindSaveChange(const FileIdentity& held, const std::string& heldHeader, const std::string& heldBytes,
                          const std::optional<FileIdentity>& now, const HeldBytes& read) {
  if (!now) return SaveChange::Removed;
  if (now->device != held.device || now->inode != held.inode) return SaveChange::Replaced;
  const bool isTimeKept = now->modifiedNs == held.modifiedNs && now->changedNs == held.changedNs;
  if (now->size == held.size && isTimeKept) return SaveChange::None;
  const std::string header = read(0, kHeaderBytes);
  if (now->size < held.size && heldHeader.starts_with(header)) return SaveChange::CutShort;
  if (now->size == held.size && read(0, static_cast<std::int64_t>(now->size)) == heldBytes) return SaveChange::None;
  return header == heldHeader ? SaveChange::ChangedInside : SaveChange::WrittenInPlace;
}

// The list of free pages is a chain of trunk pages, each of which begins with the number of the next and the count of
// the leaves that it names, then their numbers, every number four bytes.
bool IsAnyNeeded(const std::filesystem::path& file, std::set<std::int64_t> pages) {
  std::ifstream in(file, std::ios::binary);
  const auto numberAt = [&in](std::int64_t offset, int bytes) {
    std::uint8_t read[4] = {};
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(read), bytes);
    if (in.gcount() != bytes) in.setstate(std::ios::failbit);
    std::int64_t number = 0;
    for (int i = 0; i < bytes; ++i) number = (number << 8) | read[i];
    return number;
  };
  const std::int64_t sizeField = numberAt(kPageSizeAt, 2);
  const std::int64_t pageBytes = sizeField == 1 ? kLargestPage : sizeField;
  std::int64_t trunk = numberAt(kFirstFreeTrunkAt, 4);
  std::int64_t freeCount = numberAt(kFreeCountAt, 4);
  // Each trunk and leaf is counted off, so a chain that loops ends too.
  while (in && trunk != 0 && freeCount-- > 0) {
    if (pages.contains(trunk)) return true;
    const std::int64_t begins = (trunk - 1) * pageBytes;
    const std::int64_t next = numberAt(begins, 4);
    const std::int64_t leaves = std::min(numberAt(begins + 4, 4), (pageBytes - 8) / 4);
    for (std::int64_t leaf = 0; in && leaf < leaves && freeCount-- > 0; ++leaf) {
      pages.erase(numberAt(begins + 8 + 4 * leaf, 4));
    }
    trunk = next;
  }
  return !in || !pages.empty();
}

NamesGone::NamesGone()
    : _events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), _stopped(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

NamesGone::~NamesGone() {
  for (const int fd : {_events, _stopped}) {
    if (fd >= 0) close(fd);
  }
}

// Watching a folder that is watched already changes nothing.
void NamesGone::Watch(const std::filesystem::path& folder) {
  if (_events >= 0) inotify_add_watch(_events, folder.c_str(), kNameGone);
}

bool NamesGone::Wait(std::chrono::milliseconds gap, const std::stop_token& stop) {
  return PollFor(static_cast<int>(gap.count()), stop);
}

bool NamesGone::Settle(std::chrono::milliseconds gap, const std::stop_token& stop,
                       const std::function<void()>& meanwhile) {
  // Names that never stop going hold the look back no longer than a gap.
  const auto latest = std::chrono::steady_clock::now() + gap;
  while (Drain(_events) && !stop.stop_requested() && std::chrono::steady_clock::now() < latest) {
    meanwhile();
    PollFor(kSettleMs, stop);
  }
  return !stop.stop_requested();
}

bool NamesGone::PollFor(int ms, const std::stop_token& stop) {
  const std::stop_callback wake(stop, [this] {
    const std::uint64_t one = 1;
    if (_stopped >= 0) (void)!write(_stopped, &one, sizeof one);
  });
  if (stop.stop_requested()) return false;
  std::array<pollfd, 2> waitingFor = {pollfd{.fd = _events, .events = POLLIN},
                                      pollfd{.fd = _stopped, .events = POLLIN}};
  poll(waitingFor.data(), waitingFor.size(), ms);
  return !stop.stop_requested();
}

}  // namespace backend
