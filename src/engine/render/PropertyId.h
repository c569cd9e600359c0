#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The name of a shader value, reduced to a number. Converts from text; keep one in a static where it is used often.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  static PropertyId MainTexture();

  bool operator==(const PropertyId&) const = default;

 private:
  uint32_t _number;
};

}  // namespace engine
