/*
 * Demangles a type's name through the C++ ABI and strips its qualifiers.
 */
#include "game/framework/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tessel {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence the free deleter; a null result falls back to the
  // raw name.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();

  // Searching back from the first '<' ignores colons in template arguments: "a::Box<b::Item>"
  // gives "Box<b::Item>".
  const size_t lastColon = name.rfind(':', name.find('<'));
  return lastColon == name.npos ? name : name.substr(lastColon + 1);
}

}  // namespace Tessel
