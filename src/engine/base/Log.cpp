#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"

namespace engine {
namespace {

// Enough for a start that has not yet chosen its file, or for a while on a full disk, and little for a program that
// never has a file.
constexpr size_t kMostHeldRecords = 1000;

struct LogState {
  std::recursive_mutex mutex;
  int file = -1;
  // The records that the file does not hold yet: those written before there was a file, and those that a full disk
  // had no room for. Past the limit they are only counted.
  std::vector<std::string> held;
  int dropped = 0;
  std::map<int, Log::Hook> hooks;
  int lastHookId = 0;
  bool terminalOutput = true;
  bool insideHook = false;
};

// Never destroyed: the destructors of other statics may still log.
LogState& State() {
  static LogState& state = *new LogState;
  return state;
}

std::string_view NameOf(LogLevel level) {
  constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
  return kNames[static_cast<int>(level)];
}

std::string Stamped(LogLevel level, std::string_view message) {
  const std::string time = DateTime::Local(Clock::UnixSeconds()).ToString("yyyy-MM-dd HH:mm:ss");
  return fmt::format("{} {}: {}\n", time, NameOf(level), message);
}

void Hold(LogState& state, std::string record) {
  if (state.held.size() < kMostHeldRecords) {
    state.held.push_back(std::move(record));
  } else {
    ++state.dropped;
  }
}

// In one piece, whole or not at all, so that a full disk leaves no half line for the next record to run on from, and
// what it refused goes in once there is room, in its place.
bool WriteHeld(LogState& state) {
  std::string text;
  for (const std::string& record : state.held) text += record;
  if (state.dropped > 0)
    text += Stamped(LogLevel::Warning, fmt::format("{} log records are missing here", state.dropped));
  if (!Files::AppendWhole(state.file, text)) return false;

  state.held.clear();
  state.dropped = 0;
  return true;
}

void CloseFile(LogState& state) {
  if (state.file >= 0) close(state.file);
  state.file = -1;
}

void CallHooks(LogState& state, LogLevel level, std::string_view message) {
  if (state.insideHook) return;

  state.insideHook = true;
  for (const auto& [id, hook] : std::map(state.hooks)) {
    Guarded("a log hook", [&call = hook, level, message] { call(level, message); });
  }
  state.insideHook = false;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);

  Hold(state, Stamped(level, message));
  if (state.file >= 0) WriteHeld(state);
  if (state.terminalOutput && level >= LogLevel::Error) {
    std::fputs(fmt::format("{}: {}\n", NameOf(level), message).c_str(), stderr);
  }
  CallHooks(state, level, message);
}

void Log::CurrentException(std::string_view origin) {
  try {
    throw;
  } catch (const std::exception& error) {
    Write(LogLevel::Exception, fmt::format("{} (in {})", error.what(), origin));
  } catch (...) {
    Write(LogLevel::Exception, fmt::format("unknown exception (in {})", origin));
  }
}

bool Log::OpenFile(const std::string& path) {
  const std::lock_guard lock(State().mutex);
  CloseFile(State());
  std::rename(path.c_str(), (path + ".previous").c_str());
  return Open(path);
}

// The write that failed has taken back what it wrote, unless another program wrote after it: the lines that another
// program appends meanwhile, such as the game that holds the folder, are its own and stay.
bool Log::AppendToFile(const std::string& path) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  CloseFile(state);
  struct stat before {};
  const bool wasThere = lstat(path.c_str(), &before) == 0;
  if (Open(path)) return true;

  // A file that this made goes again, while nothing has been written to it.
  struct stat made {};
  struct stat named {};
  if (!wasThere && state.file >= 0 && fstat(state.file, &made) == 0 && made.st_size == 0 &&
      lstat(path.c_str(), &named) == 0 && named.st_dev == made.st_dev && named.st_ino == made.st_ino) {
    unlink(path.c_str());
  }
  CloseFile(state);
  return false;
}

// Always at the end, so that a program which is refused the folder can add its words while another writes.
bool Log::Open(const std::string& path) {
  LogState& state = State();
  state.file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (state.file < 0) return false;

  return WriteHeld(state);
}

void Log::SetTerminalOutput(bool enabled) {
  const std::lock_guard lock(State().mutex);
  State().terminalOutput = enabled;
}

int Log::AddHook(Hook hook) {
  const std::lock_guard lock(State().mutex);
  const int id = ++State().lastHookId;
  State().hooks[id] = std::move(hook);
  return id;
}

void Log::RemoveHook(int id) {
  const std::lock_guard lock(State().mutex);
  State().hooks.erase(id);
}

}  // namespace engine
