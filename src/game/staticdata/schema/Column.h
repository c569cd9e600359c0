#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/staticdata/schema/ColumnList.h"

namespace Tessel {

// One column of one row: its name and the field that holds its value. Valid as long as the row lives.
struct Column {
  using Field = std::variant<bool*, std::uint8_t*, int*, float*, std::string*, std::vector<int>*, std::vector<float>*,
                             std::vector<std::string>*>;

  std::string_view name;
  Field field;
  Refers refers = Refers::Nothing;

  // "int", "string[]" ...
  std::string_view TypeName() const;
};

}  // namespace Tessel
