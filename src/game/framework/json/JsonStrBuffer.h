/*
 * Gathers named values into one JSON object.
 */
#pragma once

#include <string>
#include <string_view>

namespace Tessel {

// Writes one flat JSON object.
class JsonStrBuffer {
 public:
  void append(std::string_view name, std::string_view text);
  // Without this overload a string literal would choose bool, a built-in conversion that ranks
  // above the one to string_view.
  void append(std::string_view name, const char* text) { append(name, std::string_view(text)); }
  void append(std::string_view name, int value);
  // Always four decimals.
  void append(std::string_view name, float value);
  void append(std::string_view name, bool value);

  void clear() { _buffer.clear(); }
  std::string toJson() const { return '{' + _buffer + '}'; }

 private:
  void BeginMember(std::string_view name);

  // Holds the members without braces, so appending can go on after toJson.
  std::string _buffer;
};

}  // namespace Tessel
