#pragma once

#include <cstdint>

namespace Tessel {

// How many objects have left one kind of mark on a cell or a block. It never goes below zero.
class MarkCount {
 public:
  int Value() const { return _count; }
  void Add() { ++_count; }
  void Remove() {
    if (_count > 0) --_count;
  }

 private:
  uint16_t _count = 0;
};

}  // namespace Tessel
