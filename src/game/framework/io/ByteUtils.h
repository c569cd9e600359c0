/*
 * Converts integers and trivially copyable records to bytes and back. The integer templates pass
 * through a 64-bit value and a fixed byte order, so their output does not depend on the device;
 * the raw templates copy memory as it is, so theirs does. Access to a buffer is cut out by Slice,
 * which checks the range first.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel {

// Integers and plain records in byte buffers and streams. Going past the end throws std::out_of_range.
class ByteUtils {
 public:
  // Changing this changes the format of the integer templates, so bytes written before could no
  // longer be read correctly. readInt32FromNetwork and the raw copies do not depend on it.
  static constexpr bool DATA_BIG_ENDIAN = false;
  static inline bool debugVerbose = false;
  static constexpr bool IS_DEBUG_PACKDATA = true;
  static constexpr bool IS_UNICODE_ENCODING = false;
  static constexpr bool IS_UTF8_ENCODING = false;

  // Integers in the order that DATA_BIG_ENDIAN names. Reading advances the cursor; writing returns the next offset.
  template <std::integral T>
  static T readInteger(std::span<const uint8_t> bytes, size_t& cursor) {
    // Slice throws before the cursor moves, so a failed read leaves it where it was.
    const auto value = static_cast<T>(Decode(Slice(bytes, cursor, sizeof(T)), DATA_BIG_ENDIAN));
    cursor += sizeof(T);
    return value;
  }
  template <std::integral T>
  static size_t writeInteger(std::span<uint8_t> bytes, size_t offset, T value) {
    // A negative value is sign-extended to 64 bits and Encode keeps the low bytes: an int16_t of
    // -2 becomes FE FF and reads back as -2.
    Encode(Slice(bytes, offset, sizeof(T)), static_cast<uint64_t>(value));
    return offset + sizeof(T);
  }

  template <std::integral T>
  static T readInteger(std::istream& stream) {
    return static_cast<T>(Decode(ReadBytes(stream, sizeof(T)), DATA_BIG_ENDIAN));
  }
  template <std::integral T>
  static void writeInteger(std::ostream& stream, T value) {
    uint8_t bytes[sizeof(T)];
    Encode(bytes, static_cast<uint64_t>(value));
    // put reports a failure through the state of the stream, which the caller has to check.
    for (const uint8_t byte : bytes) stream.put(static_cast<char>(byte));
  }

  // Always big-endian.
  static int32_t readInt32FromNetwork(std::istream& stream);

  // A record, integer or float as it lies in this device's memory.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  static std::vector<uint8_t> toRawBytes(const T& value) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
  }
  template <class T>
    requires std::is_trivially_copyable_v<T>
  static T fromRawBytes(std::span<const uint8_t> bytes, size_t offset = 0) {
    T value;
    // Copying instead of casting the pointer lets the record start at any offset, whatever
    // alignment T has.
    std::memcpy(&value, Slice(bytes, offset, sizeof(T)).data(), sizeof(T));
    return value;
  }

  // Both directions copy byte for byte without converting an encoding, so zero bytes and values
  // above 127 survive.
  static std::vector<uint8_t> charsToBytes(std::string_view chars) { return {chars.begin(), chars.end()}; }
  static std::string bytesToChars(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }
  static void copyChars(std::span<const char> from, size_t fromOffset, std::span<char> to, size_t toOffset,
                        size_t count);

  // Every second byte in decimal, each behind a "-".
  static std::string dump(std::span<const uint8_t> bytes);

 private:
  template <class Unit>
  static std::span<Unit> Slice(std::span<Unit> units, size_t offset, size_t count) {
    // subspan does no checking of its own, and a range past the end would be undefined behaviour.
    CheckRange(units.size(), offset, count);
    return units.subspan(offset, count);
  }

  static void CheckRange(size_t size, size_t offset, size_t count);
  static uint64_t Decode(std::span<const uint8_t> bytes, bool bigEndian);
  static void Encode(std::span<uint8_t> bytes, uint64_t value);
  static std::vector<uint8_t> ReadBytes(std::istream& stream, size_t count);
};

}  // namespace Tessel
