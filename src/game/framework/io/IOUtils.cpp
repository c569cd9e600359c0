/*
 * Reads, writes and deletes whole files on top of Files, turning its failures into exceptions
 * through Require. Text is brought to UTF-8 on reading: a wide byte-order mark selects DecodeWide,
 * and other content is passed on unchanged except for a leading UTF-8 mark.
 */
#include "game/framework/io/IOUtils.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "game/Prelude.h"
#include "game/framework/text/Surrogates.h"

namespace Tessel {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The mark of a wide encoding is one unit long. That of UTF-32 starts like that of UTF-16, so it is tried first.
struct WideEncoding {
  std::string_view mark;
  bool bigEndian;
};
// The sv suffix keeps the zero bytes. A plain literal would end at the first zero, leaving the
// second mark empty so that it matched every file.
constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
  const size_t unitSize = encoding.mark.size();
  std::u32string characters;
  // Starts behind the mark, whose length is the unit size. An incomplete unit at the end is
  // dropped.
  for (size_t start = unitSize; start + unitSize <= bytes.size(); start += unitSize) {
    char32_t unit = 0;
    for (size_t i = 0; i < unitSize; ++i) {
      // Builds the unit from its most significant byte down: 41 00 in little-endian order gives
      // 0x0041.
      unit = unit << 8 | static_cast<uint8_t>(bytes[start + (encoding.bigEndian ? i : unitSize - 1 - i)]);
    }

    // UTF-16 splits characters above U+FFFF in two: D83D followed by DE00 becomes the single
    // character U+1F600. A surrogate without its partner is kept as a unit.
    if (!characters.empty() && IsHighSurrogate(characters.back()) && IsLowSurrogate(unit)) {
      characters.back() = JoinSurrogates(characters.back(), unit);
    } else {
      characters += unit;
    }
  }
  return EncodeUtf8(characters);
}

void Require(bool succeeded, const char* action, const std::string& path) {
  if (!succeeded) throw std::runtime_error(Format("Could not {0} {1}", action, path));
}

}  // namespace

bool IOUtils::FileExsit(const std::string& path) {
  return Files::Exists(path);
}

std::string IOUtils::GetStringFromFile(const std::string& path) {
  if (!FileExsit(path)) return {};

  const std::optional<std::string> bytes = Files::Read(path);
  // The file exists at this point, so a failed read is an error and not the empty result of a
  // missing file.
  Require(bytes.has_value(), "read", path);
  for (const WideEncoding& encoding : kWideEncodings) {
    if (bytes->starts_with(encoding.mark)) return DecodeWide(*bytes, encoding);
  }
  return std::string(WithoutUtf8Mark(*bytes));
}

// The result points into the caller's text and must not outlive it.
std::string_view IOUtils::WithoutUtf8Mark(std::string_view text) {
  if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  return text;
}

std::optional<std::string> IOUtils::GetByteFromFile(const std::string& path) {
  return Files::Read(path);
}

void IOUtils::SaveByteToFile(const std::string& path, std::string_view bytes) {
  Require(Files::Write(path, bytes), "write", path);
}

void IOUtils::AppendByteToFile(const std::string& path, std::string_view bytes) {
  Require(Files::Append(path, bytes), "append to", path);
}

bool IOUtils::removeFile(const std::string& path) {
  if (!FileExsit(path)) return false;

  Require(Files::Delete(path), "delete", path);
  return true;
}

void IOUtils::CheckFolder(const std::string& path) {
  // For a missing /data/save this makes /data and not save itself.
  if (!Files::FolderExists(path)) Require(Files::MakeFolders(Path::Folder(path)), "make the folder of", path);
}

}  // namespace Tessel
