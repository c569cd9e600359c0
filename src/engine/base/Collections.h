// Containers that keep insertion order, and checked access to lists.
#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

// Entries are read-only through an iterator: change one with `it.value()` or `map[key]`. Inserting and erasing move the
// others, as in a vector.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                                    std::vector<std::pair<Key, Value>>>;

template <class Key, class Hash = std::hash<Key>>
using OrderedSet = tsl::ordered_set<Key, Hash, std::equal_to<Key>, std::allocator<Key>, std::vector<Key>>;

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool IsIndexOf(const List& list, int64_t index) {
  return index >= 0 && index < Count(list);
}

// The element, or `fallback` for an index outside the list.
template <class List>
typename List::value_type ElementOr(const List& list, int64_t index, typename List::value_type fallback = {}) {
  return IsIndexOf(list, index) ? list[index] : fallback;
}

// The key's value, or `fallback` when the map lacks it.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : fallback;
}

// -1 when absent.
template <class T, class Value>
int IndexOf(const std::vector<T>& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
  return IndexOf(list, value) >= 0;
}

template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

}  // namespace engine
