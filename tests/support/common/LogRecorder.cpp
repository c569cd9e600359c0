/*
 * Keeps each message logged at Error or above while the recorder exists, unless it contains an
 * allowed text. Tests claim expected messages by substring, and the destructor turns whatever is
 * left into test failures.
 */
#include "tests/support/common/LogRecorder.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace support {

using engine::Contains;
using engine::Log;
using engine::LogLevel;

LogRecorder::LogRecorder() {
  Log::SetTerminalOutput(false);
  _hook = Log::AddHook([this](LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) Record(message);
  });
}

LogRecorder::~LogRecorder() {
  Log::RemoveHook(_hook);
  Log::SetTerminalOutput(true);

  std::map<std::string, int> counts;
  for (const std::string& error : _errors) ++counts[error];
  // Extracting a count removes it, so a message logged three times is reported once, as "logged 3
  // x", in the order of first occurrence.
  for (const std::string& error : _errors) {
    if (const auto entry = counts.extract(error)) ADD_FAILURE() << "logged " << entry.mapped() << " x: " << error;
  }
}

int LogRecorder::Take(std::string_view text) {
  const std::lock_guard lock(_mutex);
  return static_cast<int>(std::erase_if(_errors, [text](const std::string& error) { return Contains(error, text); }));
}

void LogRecorder::Allow(std::string_view text) {
  Take(text);
  // Locked only now, because Take locks the same mutex, which is not recursive.
  const std::lock_guard lock(_mutex);
  _allowed.emplace_back(text);
}

void LogRecorder::Record(std::string_view message) {
  const std::lock_guard lock(_mutex);
  const auto allows = [message](const std::string& text) { return Contains(message, text); };
  if (std::ranges::none_of(_allowed, allows)) _errors.emplace_back(message);
}

}  // namespace support
