#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "game/framework/json/JsonNode.h"

namespace Tessel {

// What `read` makes of each element of an object's array; nothing when the member is missing or no array.
template <class Read>
auto ReadJsonArray(const JsonNode& object, std::string_view key, Read read) {
  std::vector<std::invoke_result_t<Read, const JsonNode&>> records;
  const auto array = object.GetAttribute(key);
  if (!array || array->ArraySize() == 0) return records;

  records.reserve(array->ArraySize());
  for (const auto& element : array->Children()) records.push_back(read(*element));
  return records;
}

}  // namespace Tessel
