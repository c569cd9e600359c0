#pragma once

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "game/Prelude.h"

namespace Tessel {

// The game's way to the log, behind one switch. Safe from any thread.
class Debug {
 public:
  static inline bool EnableLog = true;
  static inline bool EnableDraw = true;
  static inline bool EnableMsg = true;

  // Each logs GetStr of its parts, which may be texts, numbers, truth values and enumerators.
  template <class... Parts>
  static void Log(const Parts&... parts) {
    Write(LogLevel::Info, GetStr(parts...));
  }
  template <class... Parts>
  static void LogWarning(const Parts&... parts) {
    Write(LogLevel::Warning, GetStr(parts...));
  }
  template <class... Parts>
  static void LogError(const Parts&... parts) {
    Write(LogLevel::Error, GetStr(parts...));
  }

  // ">>>>", then each part that is not nullptr with a comma behind it. Empty while logging is off.
  template <class... Parts>
  static std::string GetStr(const Parts&... parts) {
    return Compose({PartOf(parts)...});
  }

  // Each fills "{0}", "{1}" ... and adds no prefix.
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    if (EnableLog) Write(LogLevel::Info, Format(format, args...));
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view format, const Args&... args) {
    if (EnableLog) Write(LogLevel::Warning, Format(format, args...));
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    if (EnableLog) Write(LogLevel::Error, Format(format, args...));
  }

  static void LogException(const std::exception& exception);

 private:
  using Part = std::optional<FormatArg>;

  static Part PartOf(std::nullptr_t) { return std::nullopt; }
  static Part PartOf(const FormatArg& value) { return value; }
  static std::string Compose(std::initializer_list<Part> parts);
  static void Write(LogLevel level, std::string_view message);
};

}  // namespace Tessel
