#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Values addressed by a pair of keys. It is the map from the first key to the inner maps, all in insertion order.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public OrderedMap<Key1, OrderedMap<Key2, Value>> {
 public:
  // A first key that is missing gets an empty inner map, also from the two-key read below.
  OrderedMap<Key2, Value>& Item(const Key1& key1) { return (*this)[key1]; }

  // Value{} for a missing pair.
  Value Item(const Key1& key1, const Key2& key2) {
    const auto& inner = Item(key1);
    const auto found = inner.find(key2);
    return found == inner.end() ? Value{} : found->second;
  }

  // Replaces the value of a pair that is present.
  void Add(const Key1& key1, const Key2& key2, Value value) { Item(key1)[key2] = std::move(value); }
};

}  // namespace Tessel
