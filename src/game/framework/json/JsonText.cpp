/*
 * Spells strings, names and fixed-point numbers as JSON, each appended to the caller's text.
 */
#include "game/framework/json/JsonText.h"

#include <fmt/core.h>

#include <cmath>

namespace Tessel {

void AppendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < ' ') {
          json += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
          json += c;
        }
    }
  }
  json += '"';
}

void AppendJsonName(std::string& json, std::string_view name) {
  AppendJsonString(json, name);
  json += ':';
}

void AppendJsonFixed(std::string& json, float value, int decimals) {
  // The inner braces take the decimals: 1.5 with 2 gives "1.50".
  json += fmt::format("{:.{}f}", std::isfinite(value) ? value : 0.0f, decimals);
}

}  // namespace Tessel
