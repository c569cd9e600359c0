#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessel {

// MD5 digests as 32 lowercase hexadecimal digits, and parsing with a default.
class AsstUtils {
 public:
  // The empty text has no digest and gives the empty text.
  static std::string GetMD5FromValue(std::string_view value);
  static std::string GetMD5(std::string_view bytes);
  static std::string ByteArrayToHexString(std::string_view bytes);

  static int StrToInt(std::string_view text, int defaultValue);
  static int16_t StrToShort(std::string_view text, int16_t defaultValue);
  static float StrToFloat(std::string_view text, float defaultValue);
  // "true" or "false" in any letter case.
  static bool StrToBool(std::string_view text, bool defaultValue);
  // Reads a real number, whatever the name says.
  static double StrToBool(std::string_view text, double defaultValue);
};

}  // namespace Tessel
