/*
 * Forwards to the shared digest and parsing helpers, adding a rule of its own for empty texts,
 * 16-bit numbers and truth values.
 */
#include "game/framework/util/AsstUtils.h"

#include <utility>

#include "engine/base/Digest.h"
#include "game/Prelude.h"

namespace Tessel {

std::string AsstUtils::GetMD5FromValue(std::string_view value) {
  return value.empty() ? "" : Md5Hex(value);
}

std::string AsstUtils::GetMD5(std::string_view bytes) {
  return Md5Hex(bytes);
}

std::string AsstUtils::ByteArrayToHexString(std::string_view bytes) {
  return ToHex(bytes);
}

int AsstUtils::StrToInt(std::string_view text, int defaultValue) {
  return ParseInt(text, defaultValue);
}

int16_t AsstUtils::StrToShort(std::string_view text, int16_t defaultValue) {
  const int value = ParseInt(text, defaultValue);
  // Parsed as an int first, so that a number beyond 16 bits gives the default instead of wrapping:
  // 40000 does not become -25536.
  return std::in_range<int16_t>(value) ? static_cast<int16_t>(value) : defaultValue;
}

float AsstUtils::StrToFloat(std::string_view text, float defaultValue) {
  return ParseFloat(text, defaultValue);
}

bool AsstUtils::StrToBool(std::string_view text, bool defaultValue) {
  const std::string word = ToLower(Trim(text));
  // Any other word, the empty one included, leaves the default.
  return word == "true" || (word != "false" && defaultValue);
}

double AsstUtils::StrToBool(std::string_view text, double defaultValue) {
  return ParseDouble(text, defaultValue);
}

}  // namespace Tessel
