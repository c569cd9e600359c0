/*
 * Gives each new name the next number in a table that lasts for the whole run, so ids compare as
 * integers.
 */
#include "engine/render/PropertyId.h"

#include <map>

namespace engine {

PropertyId::PropertyId(std::string_view name) {
  static std::map<std::string, uint32_t, std::less<>> numbers;

  auto known = numbers.find(name);
  // The size is read before the insertion, so names get 0, 1, 2 and so on.
  if (known == numbers.end()) known = numbers.emplace(name, static_cast<uint32_t>(numbers.size())).first;
  _number = known->second;
}

PropertyId PropertyId::MainTexture() {
  static const PropertyId id("_MainTex");
  return id;
}

}  // namespace engine
