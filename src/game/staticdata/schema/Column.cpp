/*
 * Turns the calls that a row class makes on a ColumnList into Column entries. Each overload stores
 * the name and the field's address; the pointer's type selects the variant's alternative, from
 * which TypeName later finds the type's name.
 */
#include "game/staticdata/schema/Column.h"

#include <iterator>

namespace Tessel {

std::string_view Column::TypeName() const {
  // In the order of Field's alternatives: an int* has index 2 and gives "int". The assertion
  // compares only the counts, so a new type must take the same place in both lists.
  static constexpr std::string_view kNames[] = {"bool",   "byte",  "int",     "float",
                                                "string", "int[]", "float[]", "string[]"};
  static_assert(std::size(kNames) == std::variant_size_v<Field>);
  return kNames[field.index()];
}

void ColumnList::operator()(std::string_view name, bool& field) {
  _columns.push_back({name, &field});
}

void ColumnList::operator()(std::string_view name, std::uint8_t& field) {
  _columns.push_back({name, &field});
}

void ColumnList::operator()(std::string_view name, float& field) {
  _columns.push_back({name, &field});
}

void ColumnList::operator()(std::string_view name, int& field, Refers refers) {
  _columns.push_back({name, &field, refers});
}

void ColumnList::operator()(std::string_view name, std::string& field, Refers refers) {
  _columns.push_back({name, &field, refers});
}

void ColumnList::operator()(std::string_view name, std::vector<int>& field, Refers refers) {
  _columns.push_back({name, &field, refers});
}

void ColumnList::operator()(std::string_view name, std::vector<float>& field) {
  _columns.push_back({name, &field});
}

void ColumnList::operator()(std::string_view name, std::vector<std::string>& field) {
  _columns.push_back({name, &field});
}

}  // namespace Tessel
