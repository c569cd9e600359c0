/*
 * Turns the tables into one string of bytes. WriteTables fills a directory of offsets and sizes in
 * one string while WriteSheet appends the sheets to another, then joins the two. The argument type
 * alone picks the overload of Write, and so how many bytes come out, hence the explicit casts.
 */
#include "packer/tables/TableWriter.h"

#include <array>
#include <bit>
#include <type_traits>

#include "game/staticdata/schema/Column.h"
#include "game/staticdata/schema/SheetCatalog.h"
#include "packer/tables/Tables.h"

namespace packer {
namespace {

template <class Number>
  requires std::is_arithmetic_v<Number>
void Write(std::string& out, Number value) {
  // The bit_cast keeps the machine's own byte order, so only a little-endian build gives the order
  // the file needs.
  static_assert(std::endian::native == std::endian::little);
  for (const char byte : std::bit_cast<std::array<char, sizeof(Number)>>(value)) out.push_back(byte);
}

void Write(std::string& out, std::string_view text) {
  // The length counts bytes, not characters, and must fit kMaxTextBytes.
  Write(out, static_cast<std::int16_t>(text.size()));
  out += text;
}

template <class T>
void Write(std::string& out, const std::vector<T>& array) {
  Write(out, static_cast<std::uint8_t>(array.size()));
  for (const T& element : array) Write(out, element);
}

// No row resolves references or builds text blocks after loading, so no column asks for those passes.
void WriteDescriptor(std::string& out, const Tessel::Column& column) {
  constexpr std::int16_t kNoReference = 0;
  constexpr std::uint8_t kPlainKind = 0;
  constexpr std::uint8_t kSpare = 0;

  Write(out, column.name);
  Write(out, kNoReference);
  Write(out, column.TypeName());
  Write(out, kPlainKind);
  Write(out, kSpare);
}

void WriteSheet(std::string& out, const Tessel::SheetType& type, const std::vector<SourceRow>& rows) {
  constexpr std::string_view kNoRemark;
  // The columns come from a blank row, so a sheet without rows still gets its descriptors.
  const auto blankRow = type.makeRow();
  const std::vector<Tessel::Column> columns = blankRow->Columns();

  Write(out, type.name);
  Write(out, static_cast<std::int16_t>(type.id));
  Write(out, kNoRemark);
  Write(out, static_cast<std::int16_t>(rows.size()));
  Write(out, static_cast<std::int16_t>(columns.size()));
  for (const Tessel::Column& column : columns) WriteDescriptor(out, column);

  for (const SourceRow& source : rows) {
    // Cells carry no mark of their own: their order must be that of the descriptors above.
    for (const Tessel::Column& column : source.row->Columns()) {
      std::visit([&](const auto* field) { Write(out, *field); }, column.field);
    }
  }
}

}  // namespace

std::string WriteTables(const Tables& tables) {
  const std::span<const Tessel::SheetType> types = Tessel::SheetTypes();
  // Offsets count from the start of the file: with three sheets the header takes 2 + 3 * 8 = 26
  // bytes, so the first sheet starts at 26.
  const std::size_t headerSize = sizeof(std::int16_t) + types.size() * 2 * sizeof(std::int32_t);

  std::string file;
  std::string sheets;
  Write(file, static_cast<std::int16_t>(types.size()));
  for (const Tessel::SheetType& type : types) {
    const std::size_t start = sheets.size();
    WriteSheet(sheets, type, tables.SourceRows(type.id));
    Write(file, static_cast<std::int32_t>(headerSize + start));
    Write(file, static_cast<std::int32_t>(sheets.size() - start));
  }
  return file + sheets;
}

}  // namespace packer
