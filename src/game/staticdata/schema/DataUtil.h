#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tessel {

// The static-data file is damaged.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A position in the bytes of a static-data file. It does not own them.
class DataReader {
 public:
  explicit DataReader(std::string_view bytes) : _rest(bytes) {}

  // The next bytes, or all that remain when there are fewer.
  std::string_view Take(std::size_t count);

  // Whether anything has asked for more bytes than there were.
  bool RanOut() const { return _ranOut; }

 private:
  std::string_view _rest;
  bool _ranOut = false;
};

// The little-endian encodings of the static-data file. Each throws DataError at the end of the data.
class DataUtil {
 public:
  static bool readBoolean(DataReader& reader);
  static std::uint8_t readByte(DataReader& reader);
  static std::int16_t readShort(DataReader& reader);
  static std::int32_t readInt(DataReader& reader);
  static std::int64_t readInt64(DataReader& reader);
  static float readFloat(DataReader& reader);
  static double readDouble(DataReader& reader);

  // A 16-bit byte count, then UTF-8. A text that is cut short takes the bytes that remain; a negative count throws.
  static std::string readString(DataReader& reader);
};

}  // namespace Tessel
