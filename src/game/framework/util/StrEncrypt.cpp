/*
 * Scrambles text by XOR with a repeating 8-byte key and writes it as hexadecimal; decoding parses
 * the pairs and applies the same XOR. The key is derived once, in the constructor, so both sides
 * need the same key text.
 */
#include "game/framework/util/StrEncrypt.h"

#include <charconv>
#include <stdexcept>

#include "engine/base/Digest.h"

namespace Tessel {

// Reads the setting at construction, so changing it later does not affect existing objects.
StrEncrypt::StrEncrypt() : StrEncrypt(DefaultKeyText) {}

StrEncrypt::StrEncrypt(std::string_view keyText) {
  if (keyText.empty()) throw std::invalid_argument("StrEncrypt needs a key text");

  const size_t length = keyText.size();
  const size_t start = length + static_cast<unsigned char>(keyText.front());
  // Picks characters at a stride of a third of the length, wrapping round. "abc" starts at 3 + 97
  // = 100, which wraps to index 1, and gives "bcabcabc".
  for (size_t i = 0; i < KEY_SIZE; ++i) _key[i] = keyText[(start + i * (length / 3)) % length];
}

std::string StrEncrypt::Encrypt(std::string_view text) const {
  std::string bytes(text);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<char>(_key[i % KEY_SIZE]);
  return engine::ToHex(bytes);
}

bool StrEncrypt::Decrypt(std::string_view text, std::string& result) const {
  // Cleared before the input is read, so `text` must not view `result`.
  result.clear();
  if (text.size() % 2 != 0) return false;

  std::string plain;
  for (size_t i = 0; i < text.size() / 2; ++i) {
    const char* pair = text.data() + 2 * i;
    unsigned char byte = 0;
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return false;
    plain += static_cast<char>(byte ^ _key[i % KEY_SIZE]);
  }
  // Assigned only after every pair has parsed, so a failure midway leaves no partial text.
  result = std::move(plain);
  return true;
}

}  // namespace Tessel
