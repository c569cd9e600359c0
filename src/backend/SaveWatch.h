// What the watch of the open save looks at: which file has the save's name, and how many bytes it has. The open
// database still holds every confirmed change, so a save removed or replaced under it is written back to its name
// whole, and one cut short in place is written back when what the backend holds reads sound (OpenSave).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stop_token>
#include <string>

#include "backend/SaveWords.h"

namespace backend {

// Which file a path names, how many bytes it has, when they were last written, and when the file last changed at all.
// A program may put the time of writing back as it was, as `cp -p` and `touch -r` do; the time of the last change is
// the system's own, and moves with that too.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;

  // Nothing when the path names nothing that can be looked at.
  static std::optional<FileIdentity> Of(const std::filesystem::path& path);
};

// A database's header: its format, its page size and count, and the counters that its writes move.
inline constexpr std::int64_t kHeaderBytes = 100;

// The first bytes of a database, which say what it holds.
std::string HeaderOf(const std::filesystem::path& file);
// Up to `count` bytes from `offset` of the file that the backend holds open, as far as it reaches.
using HeldBytes = std::function<std::string(std::int64_t offset, std::int64_t count)>;
// Whether the file begins as every database does, and so as a save does; a text file, say, holds nothing to play from.
bool BeginsAsADatabase(const std::filesystem::path& file);

// What became of the file that was `held`, with `heldHeader` and `heldBytes`, as the backend's own last write into it
// left it, now that the save's name names `now`. The file is read, through `read`, only when it is still the one held
// and its size or either of its times moved since, and then the bytes decide: a time moved alone, as `touch` moves it,
// is no change, and a file that still begins with the header that the backend left had bytes changed inside it.
SaveChange FindSaveChange(const FileIdentity& held, const std::string& heldHeader, const std::string& heldBytes,
                          const std::optional<FileIdentity>& now, const HeldBytes& read);

// Whether any of `pages` is one that the database in `file` needs: any but the leaves of its list of free pages,
// whose bytes nothing reads. A trunk of that list is needed, since it names the leaves.
bool IsAnyNeeded(const std::filesystem::path& file, std::set<std::int64_t> pages);

// Wakes the watch of the open save as soon as a name goes from its folder, or the folder itself moves or goes: a log
// deleted by a cleaner reaches no name any more, and what it holds would be lost to a kill before the watch's next
// timed look. A folder keeps its watch when it is moved; where the system cannot watch, only the timed looks remain.
class NamesGone {
 public:
  NamesGone();
  NamesGone(const NamesGone&) = delete;
  NamesGone& operator=(const NamesGone&) = delete;
  ~NamesGone();

  // Watches `folder` too, from now on.
  void Watch(const std::filesystem::path& folder);
  // Waits until a name goes from a folder watched, `gap` passes or `stop` is asked for. False once it is asked for.
  bool Wait(std::chrono::milliseconds gap, const std::stop_token& stop);
  // Waits, after that, until names have stopped going for a moment, as they do one after another while a folder is
  // removed whole, but no longer than `gap`, doing `meanwhile` each time that some went. False once `stop` is asked
  // for.
  bool Settle(std::chrono::milliseconds gap, const std::stop_token& stop, const std::function<void()>& meanwhile);

 private:
  // Until something comes, `ms` pass or `stop` is asked for. False once it is asked for.
  bool PollFor(int ms, const std::stop_token& stop);

  int _events = -1;
  int _stopped = -1;
};

}  // namespace backend
