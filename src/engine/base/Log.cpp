#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"

namespace engine {
namespace {

struct LogState {
  std::recursive_mutex mutex;
  std::ofstream file;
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

  if (state.file.is_open()) {
    const std::string time = DateTime::Local(Clock::UnixSeconds()).ToString("yyyy-MM-dd HH:mm:ss");
    state.file << time << ' ' << NameOf(level) << ": " << message << std::endl;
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
  State().file.open(path);
  return State().file.is_open();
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
