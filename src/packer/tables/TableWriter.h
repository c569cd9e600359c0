#pragma once

#include <string>

namespace packer {

class Tables;

// The bytes of the static-data file, little-endian and without padding: the sheet count, each sheet's offset and size,
// then the sheets, each a header, a descriptor for every column and the rows.
std::string WriteTables(const Tables& tables);

}  // namespace packer
