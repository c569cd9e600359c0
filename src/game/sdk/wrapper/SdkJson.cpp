/*
 * Parses messages into ordered JSON, reads typed members from it and writes it back as text.
 * Failures surface as exceptions, which callers must expect.
 */
#include "game/sdk/wrapper/SdkJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tessel {

SdkJson ParseMessage(const std::string& message) {
  SdkJson json = SdkJson::parse(message, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw std::invalid_argument("the message is not JSON");
  return json;
}

std::string WriteMessage(const SdkJson& json) {
  // An indent of -1 keeps the text on one line. Invalid UTF-8 is replaced instead of throwing.
  return json.dump(-1, ' ', /*ensure_ascii=*/false, SdkJson::error_handler_t::replace);
}

std::string TextOf(const SdkJson& object, const char* key) {
  return object.at(key).get<std::string>();
}

std::string OptionalTextOf(const SdkJson& object, const char* key) {
  // The presence test must come first, as a const object may not be indexed with a missing key.
  return object.contains(key) && !object[key].is_null() ? TextOf(object, key) : "";
}

int64_t IntegerOf(const SdkJson& object, const char* key) {
  // Without this test, get would quietly cut 2.7 down to 2.
  if (!object.at(key).is_number_integer()) throw std::invalid_argument(std::string(key) + " is not a whole number");
  return object[key].get<int64_t>();
}

}  // namespace Tessel
