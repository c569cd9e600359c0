// Strict reading of the SDK's messages: a missing member or one of the wrong kind throws. A source file that reads or
// builds a message includes <nlohmann/json.hpp> itself.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Tessel {

using SdkJson = nlohmann::ordered_json;

// The parser's own complaint quotes the text, which may hold a secret.
SdkJson ParseMessage(const std::string& message);
std::string WriteMessage(const SdkJson& json);

std::string TextOf(const SdkJson& object, const char* key);
// Empty for a missing or null member.
std::string OptionalTextOf(const SdkJson& object, const char* key);
int64_t IntegerOf(const SdkJson& object, const char* key);

}  // namespace Tessel
