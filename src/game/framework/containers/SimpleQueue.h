#pragma once

#include "game/framework/containers/SimpleChain.h"

namespace Tessel {

// A first-in first-out queue that allocates nothing in steady use. Reading an empty queue gives T{}.
template <class T>
class SimpleQueue : public SimpleChain<T> {
 public:
  using SimpleChain<T>::SimpleChain;

  void enqueue(T data) { this->Append(std::move(data)); }
  T dequeue() { return this->Unlink(this->Head()); }
  T dequeueTail() { return this->Unlink(this->Back()); }

  T Peak() const { return this->Head().Data; }
  T Tail() const { return this->Back().Data; }
};

}  // namespace Tessel
