// Strict reading of the SDK's messages: a missing member or one of the wrong kind throws. For source files only.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Tessel {

using SdkJson = nlohmann::ordered_json;

// The parser's own complaint quotes the text, which may hold a secret.
inline SdkJson ParseMessage(const std::string& message) {
  SdkJson json = SdkJson::parse(message, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw std::invalid_argument("the message is not JSON");
  return json;
}

inline std::string WriteMessage(const SdkJson& json) {
  return json.dump(-1, ' ', /*ensure_ascii=*/false, SdkJson::error_handler_t::replace);
}

inline std::string TextOf(const SdkJson& object, const char* key) {
  return object.at(key).get<std::string>();
}

inline std::string OptionalTextOf(const SdkJson& object, const char* key) {
  return object.contains(key) && !object[key].is_null() ? TextOf(object, key) : "";
}

inline int64_t IntegerOf(const SdkJson& object, const char* key) {
  if (!object.at(key).is_number_integer()) throw std::invalid_argument(std::string(key) + " is not a whole number");
  return object[key].get<int64_t>();
}

}  // namespace Tessel
