#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"

namespace engine {
namespace {

// Enough for a start that has not yet chosen its file, and little for a program that never does.
constexpr size_t kMostHeldRecords = 1000;

struct LogState {
  std::recursive_mutex mutex;
  std::ofstream file;
  // The records written before there was a file, for the one that is opened.
  std::vector<std::string> held;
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

  if (state.file.is_open() || state.held.size() < kMostHeldRecords) {
    const std::string time = DateTime::Local(Clock::UnixSeconds()).ToString("yyyy-MM-dd HH:mm:ss");
    std::string record = fmt::format("{} {}: {}", time, NameOf(level), message);
    if (state.file.is_open()) {
      state.file << record << std::endl;
      // A record that the disk had no room for must not silence the file for the rest of the run.
      if (!state.file) state.file.clear();
    } else {
      state.held.push_back(std::move(record));
    }
  }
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
  State().file.close();
  std::rename(path.c_str(), (path + ".previous").c_str());
  return Open(path, std::ios::app);
}

bool Log::AppendToFile(const std::string& path) {
  const std::lock_guard lock(State().mutex);
  State().file.close();
  std::error_code missing;
  const std::uintmax_t sizeBefore = std::filesystem::file_size(path, missing);
  if (Open(path, std::ios::app)) return true;

  // What a full disk took only in part goes again: the file is as it was, or not there when it was not.
  State().file.close();
  std::error_code ignored;
  if (!missing) {
    std::filesystem::resize_file(path, sizeBefore, ignored);
  } else if (std::filesystem::is_regular_file(path, ignored)) {
    std::filesystem::remove(path, ignored);
  }
  return false;
}

// Always at the end, so that a program which is refused the folder can add its words while another writes.
bool Log::Open(const std::string& path, std::ios::openmode mode) {
  LogState& state = State();
  state.file.open(path, mode);
  if (!state.file.is_open()) return false;

  for (const std::string& record : state.held) state.file << record << '\n';
  state.held.clear();
  state.file.flush();
  return state.file.good();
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
