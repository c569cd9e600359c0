/*
 * Does the byte work behind the templates of ByteUtils. Decode and Encode turn bytes into a 64-bit
 * value and back with the shifts from ShiftOf, while CheckRange guards buffers and stream reads
 * alike.
 */
#include "game/framework/io/ByteUtils.h"

#include <stdexcept>

namespace Tessel {
namespace {

// For 4 bytes, index 0 is shifted by 24 bits in big-endian order and by 0 in little-endian order.
size_t ShiftOf(size_t index, size_t size, bool bigEndian) {
  return 8 * (bigEndian ? size - 1 - index : index);
}

}  // namespace

int32_t ByteUtils::readInt32FromNetwork(std::istream& stream) {
  return static_cast<int32_t>(Decode(ReadBytes(stream, sizeof(int32_t)), /*bigEndian=*/true));
}

void ByteUtils::copyChars(std::span<const char> from, size_t fromOffset, std::span<char> to, size_t toOffset,
                          size_t count) {
  // memmove allows the two ranges to overlap. A count of 0 returns before the offsets are checked.
  if (count > 0) std::memmove(Slice(to, toOffset, count).data(), Slice(from, fromOffset, count).data(), count);
}

std::string ByteUtils::dump(std::span<const uint8_t> bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 2) text += '-' + std::to_string(bytes[i]);
  return text;
}

void ByteUtils::CheckRange(size_t size, size_t offset, size_t count) {
  // Written as a subtraction because offset + count could wrap around; the first test keeps size -
  // offset from wrapping.
  if (offset > size || count > size - offset) throw std::out_of_range("Past the end of the bytes");
}

uint64_t ByteUtils::Decode(std::span<const uint8_t> bytes, bool bigEndian) {
  uint64_t value = 0;
  // Each byte is widened to 64 bits before the shift. At most 8 bytes fit, as a longer span would
  // shift by 64 or more.
  for (size_t i = 0; i < bytes.size(); ++i) value |= uint64_t{bytes[i]} << ShiftOf(i, bytes.size(), bigEndian);
  return value;
}

void ByteUtils::Encode(std::span<uint8_t> bytes, uint64_t value) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<uint8_t>(value >> ShiftOf(i, bytes.size(), DATA_BIG_ENDIAN));
  }
}

std::vector<uint8_t> ByteUtils::ReadBytes(std::istream& stream, size_t count) {
  std::string chars(count, '\0');
  stream.read(chars.data(), static_cast<std::streamsize>(count));
  // A stream that ends early yields a smaller gcount and so throws, with the bytes read so far
  // already consumed.
  CheckRange(stream.gcount(), 0, count);
  return charsToBytes(chars);
}

}  // namespace Tessel
