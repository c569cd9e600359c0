#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Pairs of texts that are written out as one JSON object.
class KeyValueMap {
 public:
  // Throws when the key is present.
  void AddKeyValuePairs(const std::string& key, std::string value);
  std::string Export() const;

 private:
  OrderedMap<std::string, std::string> _keyValueDic;
};

}  // namespace Tessel
