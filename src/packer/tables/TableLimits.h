#pragma once

#include <cstddef>

namespace packer {

// What the counts of the static-data file can hold.
constexpr std::size_t kMaxSheetRows = 32767;
constexpr std::size_t kMaxTextBytes = 32767;
constexpr std::size_t kMaxArrayLength = 255;

}  // namespace packer
