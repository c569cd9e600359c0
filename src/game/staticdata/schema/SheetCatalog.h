#pragma once

#include <span>
#include <string_view>

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// One sheet of the static-data file. Its name is that of its row class and of its folder in content/tables.
struct SheetType {
  int id;
  std::string_view name;
  engine::Ref<AbstractStaticData> (*makeRow)();
};

// Every sheet, in the order of their ids.
std::span<const SheetType> SheetTypes();

// Null for an unknown id.
const SheetType* FindSheetType(int id);

}  // namespace Tessel
