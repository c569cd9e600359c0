#pragma once

#include <functional>
#include <list>

namespace Tessel {

// A stable selection sort that relinks the nodes of a list, so that iterators keep their elements.
template <class T>
class LinkedlistSort {
 public:
  // Above 0 when the first belongs after the second.
  using DgtCompare = std::function<int(const T&, const T&)>;

  void SetCompareAlgorithm(DgtCompare compare) { _dgtCompare = std::move(compare); }

  void Sort(std::list<T>& list, DgtCompare compare) {
    SetCompareAlgorithm(std::move(compare));
    Sort(list);
  }

  void Sort(std::list<T>& list) const {
    for (auto position = list.begin(); position != list.end();) {
      auto least = position;
      for (auto node = std::next(position); node != list.end(); ++node) {
        if (_dgtCompare(*least, *node) > 0) least = node;
      }
      list.splice(position, list, least);
      position = std::next(least);
    }
  }

 private:
  DgtCompare _dgtCompare;
};

}  // namespace Tessel
