#include "game/framework/text/KeyValueMap.h"

#include <stdexcept>

#include "game/framework/json/JsonStrBuffer.h"

namespace Tessel {

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved in, which the check misses.
void KeyValueMap::AddKeyValuePairs(const std::string& key, std::string value) {
  if (!_keyValueDic.try_emplace(key, std::move(value)).second) throw std::invalid_argument("Key added twice: " + key);
}

std::string KeyValueMap::Export() const {
  JsonStrBuffer json;
  for (const auto& [key, value] : _keyValueDic) json.append(key, value);
  return json.toJson();
}

}  // namespace Tessel
