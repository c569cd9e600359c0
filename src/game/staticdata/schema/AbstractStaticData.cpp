/*
 * Reads a row from bytes and prints it, both from the list of columns that the row class declares.
 * Columns gathers pointers to the row's own fields; initialize and toString visit each pointer, so
 * that the field's type picks the matching Read or Describe.
 */
#include "game/staticdata/schema/AbstractStaticData.h"

#include <fmt/core.h>

#include "game/staticdata/schema/Column.h"
#include "game/staticdata/schema/DataUtil.h"

namespace Tessel {
namespace {

void Read(DataReader& reader, bool& value) {
  value = DataUtil::readBoolean(reader);
}
void Read(DataReader& reader, std::uint8_t& value) {
  value = DataUtil::readByte(reader);
}
void Read(DataReader& reader, int& value) {
  value = DataUtil::readInt(reader);
}
void Read(DataReader& reader, float& value) {
  value = DataUtil::readFloat(reader);
}
void Read(DataReader& reader, std::string& value) {
  value = DataUtil::readString(reader);
}

template <class T>
void Read(DataReader& reader, std::vector<T>& array) {
  // The count is one byte, so an array holds at most 255 elements; a count of 0 leaves it empty.
  array.resize(DataUtil::readByte(reader));
  for (T& element : array) Read(reader, element);
}

template <class T>
std::string Describe(const Column&, const T& value) {
  return fmt::format("{}", value);
}

template <class T>
std::string Describe(const Column& column, const std::vector<T>&) {
  return std::string(column.TypeName());
}

}  // namespace

// A DataError part of the way through leaves the earlier columns filled.
void AbstractStaticData::initialize(DataReader& reader) {
  for (const Column& column : Columns()) {
    std::visit([&](auto* field) { Read(reader, *field); }, column.field);
  }
}

std::string AbstractStaticData::toString() {
  std::string text;
  for (const Column& column : Columns()) {
    const std::string value = std::visit([&](auto* field) { return Describe(column, *field); }, column.field);
    // The comma goes before each column but the first: "id=1", then ",cnt=5".
    text += fmt::format("{}{}={}", text.empty() ? "" : ",", column.name, value);
  }
  return text;
}

std::vector<Column> AbstractStaticData::Columns() {
  std::vector<Column> columns;
  ColumnList column(columns);
  column("id", _id);
  DeclareColumns(column);
  return columns;
}

}  // namespace Tessel
