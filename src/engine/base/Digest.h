// Message digests and unpredictable bytes. Safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Each gives its digest as lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string Md5Hex(std::span<const std::uint8_t> bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);

// Fit for keys and session ids; unlike the game's random sources it cannot be seeded.
std::string SecureRandomBytes(std::size_t count);

std::string ToHex(std::string_view bytes);

// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view left, std::string_view right);

}  // namespace engine
