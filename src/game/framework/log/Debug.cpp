/*
 * Composes log lines and passes them to the engine's log while EnableLog is set.
 */
#include "game/framework/log/Debug.h"

#include "game/framework/util/TypeName.h"

namespace Tessel {

void Debug::LogException(const std::exception& exception) {
  Write(LogLevel::Exception, TypeName(typeid(exception)) + ": " + exception.what());
}

std::string Debug::Compose(std::initializer_list<Part> parts) {
  if (!EnableLog) return {};

  std::string text = ">>>>";
  for (const Part& part : parts) {
    // The parts "a" and 5 give ">>>>a,5,".
    if (part) text += part->ToText() + ',';
  }
  return text;
}

void Debug::Write(LogLevel level, std::string_view message) {
  // Checked again because Compose returns an empty text, which would still be logged.
  if (EnableLog) engine::Log::Write(level, message);
}

}  // namespace Tessel
