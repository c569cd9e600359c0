/*
 * Decodes numbers and texts from a shrinking view of the file's bytes. Fixed-size values go
 * through ReadValue, which throws when too few bytes remain; readString reads its length that way,
 * then takes the text itself without that check.
 */
#include "game/staticdata/schema/DataUtil.h"

#include <bit>
#include <cstring>

namespace Tessel {
namespace {

template <class T>
T ReadValue(DataReader& reader) {
  static_assert(std::endian::native == std::endian::little);
  const std::string_view bytes = reader.Take(sizeof(T));
  if (bytes.size() < sizeof(T)) throw DataError("the static data ends too early");

  T value;
  // Copied as bytes because the data need not be aligned for T.
  std::memcpy(&value, bytes.data(), sizeof(T));
  return value;
}

}  // namespace

std::string_view DataReader::Take(std::size_t count) {
  // Asking for 8 bytes with 3 left gives those 3, empties the reader and sets _ranOut, which then
  // stays set.
  if (count > _rest.size()) {
    count = _rest.size();
    _ranOut = true;
  }
  const std::string_view taken = _rest.substr(0, count);
  _rest.remove_prefix(count);
  return taken;
}

bool DataUtil::readBoolean(DataReader& reader) {
  return readByte(reader) != 0;
}
std::uint8_t DataUtil::readByte(DataReader& reader) {
  return ReadValue<std::uint8_t>(reader);
}
std::int16_t DataUtil::readShort(DataReader& reader) {
  return ReadValue<std::int16_t>(reader);
}
std::int32_t DataUtil::readInt(DataReader& reader) {
  return ReadValue<std::int32_t>(reader);
}
std::int64_t DataUtil::readInt64(DataReader& reader) {
  return ReadValue<std::int64_t>(reader);
}
float DataUtil::readFloat(DataReader& reader) {
  return ReadValue<float>(reader);
}
double DataUtil::readDouble(DataReader& reader) {
  return ReadValue<double>(reader);
}

std::string DataUtil::readString(DataReader& reader) {
  const std::int16_t length = readShort(reader);
  if (length < 0) throw DataError("a text of the static data has a negative length");

  // A text cut short throws nothing here; RanOut tells of it.
  return std::string(reader.Take(static_cast<std::size_t>(length)));
}

}  // namespace Tessel
