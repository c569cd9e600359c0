// The log: every record goes to the log file and to the hooks, and errors to the terminal too. Records written before a
// file is opened, or that a full disk has no room for, are held for it, and the file holds only whole lines. Safe from
// any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
 public:
  // Runs on the thread that logs, one record at a time.
  using Hook = std::function<void(LogLevel level, std::string_view message)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Records the exception that is being handled.
  static void CurrentException(std::string_view origin);

  // Starts the file afresh and keeps the previous run's beside it. False when it cannot be written.
  static bool OpenFile(const std::string& path);
  // Goes on where the file ends, so that a run which is refused leaves the one before it where it was.
  static bool AppendToFile(const std::string& path);
  static void SetTerminalOutput(bool enabled);

  // Returns the id by which the hook is removed.
  static int AddHook(Hook hook);
  static void RemoveHook(int id);

 private:
  static bool Open(const std::string& path);
};

// Makes a call on behalf of a loop that must go on: an exception is logged with its origin and goes no further.
template <class F>
void Guarded(std::string_view origin, F&& call) {
  try {
    call();
  } catch (...) {
    Log::CurrentException(origin);
  }
}

}  // namespace engine
