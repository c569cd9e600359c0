#pragma once

#include <exception>
#include <typeinfo>

#include "game/Prelude.h"
#include "game/framework/util/TypeName.h"

namespace Tessel {

// A named log channel. Its texts go to the channel "All", and nowhere until GameLogger has been started.
class GameLog {
 public:
  explicit GameLog(std::string name) : _name(std::move(name)) {}

  void LogMsg(std::string_view message) const { Write("normal", message); }
  void LogWarning(std::string_view message) const { Write("warning", message); }
  void LogError(std::string_view message) const { Write("error", message); }
  void LogException(const std::exception& exception) const;

  // Hears every text that reaches this channel.
  Callback<void(const std::string&)> onText;

 private:
  void Write(std::string_view kind, std::string_view message) const;

  std::string _name;
};

// The channels by name.
class GameLogger {
 public:
  // Creates the channel "All". With toFile, and only in the editor, its texts also go to a file of their own.
  static void Startup(bool toFile);
  static void Shutdown();

  // Creates the channel on first use.
  static GameLog& GetFile(const std::string& name);

  // The channel named after the value's enumeration.
  template <class Enum>
    requires std::is_enum_v<Enum>
  static GameLog& GetFile(Enum /*value*/) {
    return GetFile(TypeName(typeid(Enum)));
  }
};

}  // namespace Tessel
