#pragma once

#include <deque>

#include "game/Prelude.h"

namespace Tessel {

// Spare objects of one class, handed out again in the order in which they came back. The class resets them itself.
template <class T>
class ObjectPool {
 public:
  // The pool behind a class's static Get and Recyle.
  static ObjectPool& Shared() {
    static ObjectPool pool;
    return pool;
  }

  Ref<T> Get() {
    if (_spares.empty()) return MakeRef<T>();

    Ref<T> spare = std::move(_spares.front());
    _spares.pop_front();
    return spare;
  }

  void Recyle(Ref<T> object) {
    if (object) _spares.push_back(std::move(object));
  }

  int SpareCount() const { return Count(_spares); }

 private:
  std::deque<Ref<T>> _spares;
};

}  // namespace Tessel
