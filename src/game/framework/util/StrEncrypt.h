#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tessel {

// Scrambles a text reversibly, to keep it from casual eyes. It is no protection for secrets.
class StrEncrypt {
 public:
  static constexpr size_t KEY_SIZE = 8;

  // The setting that the constructor without a key uses.
  static inline std::string DefaultKeyText = "fernhollow";

  StrEncrypt();
  // Throws for an empty key text.
  explicit StrEncrypt(std::string_view keyText);

  // Two lowercase hexadecimal digits for each byte.
  std::string Encrypt(std::string_view text) const;
  // False, with an empty result, for anything but pairs of hexadecimal digits.
  bool Decrypt(std::string_view text, std::string& result) const;

 private:
  std::array<unsigned char, KEY_SIZE> _key{};
};

}  // namespace Tessel
