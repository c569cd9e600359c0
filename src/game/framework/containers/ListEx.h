#pragma once

#include <utility>
#include <vector>

namespace Tessel {

class ListEx {
 public:
  // Stable; `comparison(a, b)` is above 0 when a belongs after b, and need not be a strict order.
  template <class T, class Comparison>
  static void BubbleSort(std::vector<T>& list, const Comparison& comparison) {
    for (size_t unsorted = list.size(); unsorted > 1; --unsorted) {
      for (size_t i = 1; i < unsorted; ++i) {
        if (comparison(list[i - 1], list[i]) > 0) std::swap(list[i - 1], list[i]);
      }
    }
  }
};

}  // namespace Tessel
