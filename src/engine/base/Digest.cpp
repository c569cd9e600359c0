/*
 * Turns bytes into lowercase hexadecimal digests through OpenSSL, draws random bytes and compares
 * secrets. Each digest is written into a fixed buffer together with its length, and that many
 * bytes go through ToHex. A failed OpenSSL call is thrown as std::runtime_error, so no caller
 * receives an empty digest in its place.
 */
#include "engine/base/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

struct DigestBuffer {
  std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
  // Stays 0 until OpenSSL reports the digest's length; Hex converts only that many bytes of the
  // larger buffer.
  unsigned int size = 0;

  std::string Hex() const { return ToHex({reinterpret_cast<const char*>(bytes.data()), size}); }
};

std::string DigestHex(const EVP_MD* algorithm, const void* data, std::size_t size) {
  DigestBuffer digest;
  if (!EVP_Digest(data, size, digest.bytes.data(), &digest.size, algorithm, nullptr)) {
    throw std::runtime_error("The digest algorithm is not available");
  }
  return digest.Hex();
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  return DigestHex(EVP_md5(), bytes.data(), bytes.size());
}

std::string Md5Hex(std::span<const std::uint8_t> bytes) {
  return DigestHex(EVP_md5(), bytes.data(), bytes.size());
}

std::string Sha256Hex(std::string_view bytes) {
  return DigestHex(EVP_sha256(), bytes.data(), bytes.size());
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
  DigestBuffer digest;
  // An empty view may hold a null pointer, so an empty key is passed as a pointer that is not
  // null.
  const char* keyBytes = key.empty() ? "" : key.data();
  if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
            bytes.size(), digest.bytes.data(), &digest.size)) {
    throw std::runtime_error("HMAC-SHA256 is not available");
  }
  return digest.Hex();
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("The system has no source of secure random bytes");
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // Unsigned, as a negative char would index outside the digits; 0xaf gives 10 and 15, so "af".
  for (const unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

bool SecretsMatch(std::string_view left, std::string_view right) {
  // The sizes are compared first because CRYPTO_memcmp reads the same count from both sides.
  return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace engine
