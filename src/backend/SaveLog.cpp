#include "backend/SaveLog.h"

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "backend/SaveNames.h"
#include "engine/base/Files.h"

namespace backend {
namespace {

// The log begins with a header: its magic number, whose lowest bit says in which order the words of its checksums
// are read, its format, the size of a page, how often it began again, the two salts that every frame written since
// carries, and the checksum of what comes before it. Each frame then holds a page, after a header of its own: the
// page's number, the pages that the database has once a change is committed (0 within a change), the salts, and a
// checksum that runs on from the frame before over its first eight bytes and its page.
constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::uint32_t kLogFormat = 3007000;
constexpr size_t kLogHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
constexpr size_t kSaltsAt = 16;
constexpr size_t kSaltsBytes = 8;
constexpr size_t kChecksumAt = 24;
constexpr size_t kFrameSaltsAt = 8;
constexpr size_t kFrameChecksumAt = 16;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;
// A change's frames are copied into the file as soon as the log has taken them and the disk holds them, which on a
// loaded machine with a slow disk may take this long.
constexpr std::int64_t kCopyFollowsItsChangeNs = 1'000'000'000;

// Every database begins so, and gives the size of its pages from this byte on, in two bytes (1 for the largest).
constexpr std::string_view kDatabaseBegins{"SQLite format 3\0", 16};
constexpr size_t kPageSizeAt = 16;

std::uint32_t BigEndian(std::string_view bytes, size_t at) {
  std::uint32_t word = 0;
  for (size_t i = 0; i < 4; ++i) word = (word << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return word;
}

std::uint32_t LittleEndian(std::string_view bytes, size_t at) {
  std::uint32_t word = 0;
  for (size_t i = 4; i > 0; --i) word = (word << 8) | static_cast<std::uint8_t>(bytes[at + i - 1]);
  return word;
}

struct Checksum {
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  // Runs on over `bytes`, a multiple of eight of them, two words at a time.
  void Add(std::string_view bytes, bool isBigEndian) {
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first += (isBigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at)) + second;
      second += (isBigEndian ? BigEndian(bytes, at + 4) : LittleEndian(bytes, at + 4)) + first;
    }
  }

  bool Is(std::string_view bytes, size_t at) const {
    return first == BigEndian(bytes, at) && second == BigEndian(bytes, at + 4);
  }
};

struct Frame {
  std::uint32_t page = 0;
  std::string_view bytes;
  // The last frame of a committed change.
  bool endsChange = false;
};

// The frames of every committed change, as the database finds them when it reads the log again after a stop: from the
// first, as long as each carries the header's salts and its checksum holds, up to the last that ends a change. A frame
// left halfway by a crash, one of a change never committed and those of an earlier round of the log, which began
// again over them with new salts, are no part of it.
std::vector<Frame> CommittedFrames(std::string_view log, std::uint32_t& pageBytes) {
  if (log.size() < kLogHeaderBytes) return {};
  const std::uint32_t magic = BigEndian(log, 0);
  if ((magic & ~1u) != kLogMagic || BigEndian(log, 4) != kLogFormat) return {};
  pageBytes = BigEndian(log, 8);
  if (pageBytes < kSmallestPage || pageBytes > kLargestPage || (pageBytes & (pageBytes - 1)) != 0) return {};
  const bool isBigEndian = (magic & 1) != 0;
  Checksum running;
  running.Add(log.substr(0, kChecksumAt), isBigEndian);
  if (!running.Is(log, kChecksumAt)) return {};

  const std::string_view salts = log.substr(kSaltsAt, kSaltsBytes);
  std::vector<Frame> frames;
  size_t committed = 0;
  for (size_t at = kLogHeaderBytes; at + kFrameHeaderBytes + pageBytes <= log.size();
       at += kFrameHeaderBytes + pageBytes) {
    const std::string_view header = log.substr(at, kFrameHeaderBytes);
    const std::string_view page = log.substr(at + kFrameHeaderBytes, pageBytes);
    if (BigEndian(header, 0) == 0 || header.substr(kFrameSaltsAt, kSaltsBytes) != salts) break;
    running.Add(header.substr(0, 8), isBigEndian);
    running.Add(page, isBigEndian);
    if (!running.Is(header, kFrameChecksumAt)) break;
    const bool endsChange = BigEndian(header, 4) != 0;
    frames.push_back({.page = BigEndian(header, 0), .bytes = page, .endsChange = endsChange});
    if (endsChange) committed = frames.size();
  }
  frames.resize(committed);
  return frames;
}

std::uint32_t PageBytesOf(std::string_view file) {
  if (!file.starts_with(kDatabaseBegins) || file.size() < kPageSizeAt + 2) return 0;
  const std::uint32_t bytes =
      (static_cast<std::uint8_t>(file[kPageSizeAt]) << 8) | static_cast<std::uint8_t>(file[kPageSizeAt + 1]);
  return bytes == 1 ? kLargestPage : bytes;
}

// How far the file holds the log as the backend copies it in: a change's frames go into the file one after another, in
// the order they were written, right after the change was committed and before its reply goes out, so a file written
// after the log holds every frame up to some frame of its last change, each page as the latest of those left it, and
// the frames after it not yet. A kill between two pages leaves that frame inside the change. The frames up to the
// latest such point, counted from the first; nothing when there is none. Any one frame may hold its page as it was
// before, as a change that wrote a row again as it stood leaves it, so the file of another program can match a frame
// or two; it does not match every page of a change that changed something, nor the pages of one change and then those
// of the next up to where a copy stopped.
std::optional<size_t> CopiedUpTo(const std::vector<Frame>& frames, std::string_view file, std::uint32_t pageBytes,
                                 size_t lastChangeBegins) {
  // A page past the end of the file tells nothing: a save cut short has lost it, and the check of a file that the log
  // would be read into finds it damaged, as it finds one that another program wrote shorter than the log needs.
  const auto isInFile = [&](const Frame& frame) {
    const std::uint64_t at = static_cast<std::uint64_t>(frame.page - 1) * pageBytes;
    return at + pageBytes > file.size() || file.substr(at, pageBytes) == frame.bytes;
  };
  // For each page, whether the file holds it as the latest frame so far left it, and how many do not.
  std::map<std::uint32_t, bool> isAsLeft;
  size_t notAsLeft = 0;
  std::optional<size_t> upTo;
  for (size_t i = 0; i < frames.size(); ++i) {
    const bool isIn = isInFile(frames[i]);
    const auto [page, isFirst] = isAsLeft.try_emplace(frames[i].page, isIn);
    if (!isFirst && !page->second) --notAsLeft;
    page->second = isIn;
    if (!isIn) ++notAsLeft;
    if (notAsLeft == 0 && i >= lastChangeBegins) upTo = i + 1;
  }
  return upTo;
}

// The first frame of the log's last change.
size_t LastChangeBegins(const std::vector<Frame>& frames) {
  size_t begins = 0;
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    if (frames[i].endsChange) begins = i + 1;
  }
  return begins;
}

struct Times {
  std::int64_t modifiedNs = 0;
  // The system's own time of the file's last change, which moves with every write and which no program can put back,
  // as `cp -p` and `touch -r` put back the other.
  std::int64_t changedNs = 0;
};

std::optional<Times> TimesOf(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  const auto ns = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
  return Times{.modifiedNs = ns(status.st_mtim), .changedNs = ns(status.st_ctim)};
}

}  // namespace

// The file's bytes alone cannot tell a file written over the save from one that the log's copies never reached: a copy
// made at the start that the log began from holds every page as it was before the log's changes, as the save does when
// nothing was copied. When each was last changed tells them apart: the backend writes into the file after a commit only
// to copy the log's frames into it, so a file last changed before the log's last frame is the save as that change found
// it, and one changed after it holds the log's frames as they were copied, up to one of its last change at least.
// Another file put there, a copy of the save from an earlier moment, holds the pages of an earlier change at most.
LogBeside FindLogBeside(const std::filesystem::path& save, std::int64_t bootedAtNs) {
  const std::filesystem::path logFile = save.string() + kWriteAheadLog;
  const std::optional<std::string> log = engine::Files::Read(logFile);
  if (!log) return LogBeside::Nothing;
  std::uint32_t pageBytes = 0;
  const std::vector<Frame> frames = CommittedFrames(*log, pageBytes);
  if (frames.empty()) return LogBeside::Nothing;

  // A file of another page size, or no database at all, cannot be read with the log: the start's check finds it
  // damaged, and keeps it with the log beside it.
  const std::optional<std::string> file = engine::Files::Read(save);
  if (!file || PageBytesOf(*file) != pageBytes) return LogBeside::OfTheFile;

  const std::optional<Times> fileTimes = TimesOf(save);
  const std::optional<Times> logTimes = TimesOf(logFile);
  if (!fileTimes || !logTimes) return LogBeside::OfTheFile;
  // A power cut loses what was copied but not yet on the disk, and the machine starts again after it.
  const bool mayHaveLostCopies = bootedAtNs == 0 || logTimes->modifiedNs < bootedAtNs;
  // The clock that the times come from moves on some milliseconds at a time: a file last written in the same tick as
  // the log is taken for its own.
  if (mayHaveLostCopies || fileTimes->changedNs <= logTimes->modifiedNs) return LogBeside::OfTheFile;

  const size_t lastChangeBegins = LastChangeBegins(frames);
  const std::optional<size_t> copiedUpTo = CopiedUpTo(frames, *file, pageBytes, lastChangeBegins);
  if (!copiedUpTo) return LogBeside::OfAnotherFile;
  if (*copiedUpTo == frames.size() || lastChangeBegins > 0) return LogBeside::OfTheFile;
  // Part of the log's only change is all that tells a copy cut short by a kill: it is the save's own only when it was
  // written as a copy is, just after the log.
  const bool isJustAfter = fileTimes->changedNs - logTimes->modifiedNs <= kCopyFollowsItsChangeNs;
  return isJustAfter ? LogBeside::OfTheFile : LogBeside::OfAnotherFile;
}

std::int64_t MachineBootedAtNs() {
  std::ifstream stat("/proc/stat");
  std::string line;
  while (std::getline(stat, line)) {
    std::istringstream words(line);
    std::string name;
    std::int64_t seconds = 0;
    if (words >> name >> seconds && name == "btime") return seconds * 1'000'000'000;
  }
  return 0;
}

}  // namespace backend
