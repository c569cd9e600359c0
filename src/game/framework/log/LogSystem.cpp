/*
 * Collects errors and exceptions from the engine's log in a ring of ten records and turns the ring
 * into text on request. The hook set by Init may run on several threads, so one mutex guards the
 * records, the count and the write position. Exit removes the hook but leaves the records
 * readable.
 */
#include "game/framework/log/LogSystem.h"

#include "engine/base/DateTime.h"
#include "game/framework/log/Debug.h"

namespace Tessel {

void LogData::setData(std::string_view message, std::string_view stackTrace, LogLevel type) {
  TimeText = DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
  Message = message;
  StackTrace = stackTrace;
  Type = type;
}

void LogData::ExportData(std::string& buffer) const {
  const char* typeName = Type == LogLevel::Exception ? "Exception" : "Error";
  buffer += Format("[{0} {1}]:{2}\r\n[\r\n{3}]\r\n", typeName, TimeText, Message, StackTrace);
}

// The engine has no stack traces; an exception's message names where it came from.
void LogSystem::Init() {
  if (_hook) return;

  _hook =
      engine::Log::AddHook([this](LogLevel type, std::string_view message) { HandleLogCallback(message, {}, type); });
}

void LogSystem::Exit() {
  if (_hook) engine::Log::RemoveHook(*_hook);
  _hook.reset();
}

void LogSystem::HandleLogCallback(std::string_view message, std::string_view stackTrace, LogLevel type) {
  if (type != LogLevel::Error && type != LogLevel::Exception) return;

  const std::lock_guard lock(_mutex);
  // Once the ring is full this overwrites the oldest record: after 12 errors the count stays at 10
  // and the next write goes to slot 2.
  _logCache[_writeIdx].setData(message, stackTrace, type);
  _logCount = std::min(_logCount + 1, kMaxCacheSize);
  _writeIdx = (_writeIdx + 1) % kMaxCacheSize;
}

std::string LogSystem::ExportLogText(std::string_view tip) const {
  std::string text(tip);
  if (!tip.empty()) text += "\r\n";

  const std::lock_guard lock(_mutex);
  for (int age = 1; age <= _logCount; ++age) {
    // With _writeIdx 2 and ten records, age 1 reads slot (2 + 10 - 1) % 10 = 1, the newest, and
    // age 10 reads slot 2, the oldest. Adding the size keeps the index from going negative.
    _logCache[(_writeIdx + kMaxCacheSize - age) % kMaxCacheSize].ExportData(text);
  }
  return text;
}

void LogSystem::Log(std::string_view message) {
  Debug::Log(message);
}

void LogSystem::LogWarning(std::string_view message) {
  Debug::LogWarning(message);
}

void LogSystem::LogError(std::string_view message) {
  Debug::LogError(message);
}

}  // namespace Tessel
