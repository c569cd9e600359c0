#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/staticdata/schema/Column.h"

namespace packer {

// Stores the text of a cell in its column's field. Answers the reason when it does not fit.
std::optional<std::string> ParseCell(std::string_view text, const Tessel::Column& column);

}  // namespace packer
