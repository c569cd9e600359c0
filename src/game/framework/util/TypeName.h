#pragma once

#include <string>
#include <typeinfo>

namespace Tessel {

// A class's name as the source spells it, without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace Tessel
