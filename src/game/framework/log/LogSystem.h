#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace Tessel {

// One error or exception, as the problem report shows it.
struct LogData {
  // Stamps the local time.
  void setData(std::string_view message, std::string_view stackTrace, engine::LogLevel type);
  void ExportData(std::string& buffer) const;

  std::string TimeText;
  engine::LogLevel Type = engine::LogLevel::Info;
  std::string Message;
  std::string StackTrace;
};

// Keeps the last errors and exceptions that any thread logged between Init and Exit, for the problem report.
class LogSystem {
 public:
  ~LogSystem() { Exit(); }

  void Init();
  void Exit();
  void HandleLogCallback(std::string_view message, std::string_view stackTrace, engine::LogLevel type);

  // The tip, if any, on a line of its own, then the records from the newest to the oldest.
  std::string ExportLogText(std::string_view tip) const;
  // The bytes to upload. Texts are UTF-8 already.
  std::string ExportLogData(std::string_view tip) const { return ExportLogText(tip); }

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

 private:
  static constexpr int kMaxCacheSize = 10;

  std::optional<int> _hook;
  mutable std::mutex _mutex;
  std::array<LogData, kMaxCacheSize> _logCache;
  int _logCount = 0;
  int _writeIdx = 0;
};

}  // namespace Tessel
