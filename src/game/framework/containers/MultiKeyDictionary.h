#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Values addressed by a pair of keys. It is the map from the first key to the inner maps, all in insertion order.
template <class Tkey1, class Tkey2, class Tvalue>
class MultiKeyDictionary : public OrderedMap<Tkey1, OrderedMap<Tkey2, Tvalue>> {
 public:
  // A first key that is missing gets an empty inner map, also from the two-key read below.
  OrderedMap<Tkey2, Tvalue>& Item(const Tkey1& key1) { return (*this)[key1]; }

  // Tvalue{} for a missing pair.
  Tvalue Item(const Tkey1& key1, const Tkey2& key2) {
    const auto& inner = Item(key1);
    const auto found = inner.find(key2);
    return found == inner.end() ? Tvalue{} : found->second;
  }

  // Replaces the value of a pair that is present.
  void Add(const Tkey1& key1, const Tkey2& key2, Tvalue value) { Item(key1)[key2] = std::move(value); }
};

}  // namespace Tessel
