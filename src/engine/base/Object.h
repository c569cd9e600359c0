#pragma once

#include <cstdint>

namespace engine {

class Object;

namespace detail {

// What handles point at. It outlives its object for as long as a handle still asks about it.
struct Lifeline {
  Object* object;
  uint32_t users;
};

void ReleaseLifeline(Lifeline* lifeline) noexcept;
[[noreturn]] void ThrowEmptyPointer(const char* pointerKind);

}  // namespace detail

// Base of everything that is held by `Ref` or observed by `Handle`. Main thread only: the count is not atomic.
//
// An object starts with one count, which `MakeRef` hands to its result. An object that is a member or a static keeps
// that count for ever, so it may be observed and referred to just as well.
class Object {
 public:
  Object() = default;
  virtual ~Object();

  // A copy is a new object: it shares neither owners nor observers with its source.
  Object(const Object&) noexcept {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it keeps every field, so assigning to itself is no case.
  Object& operator=(const Object&) noexcept { return *this; }

 protected:
  // Empties every handle, present and future, while the memory may still be held by a `Ref`.
  void Expire() noexcept;
  bool IsExpired() const noexcept { return _expired; }

 private:
  friend class RefBase;
  friend class HandleBase;

  detail::Lifeline* _lifeline = nullptr;
  uint32_t _owners = 1;
  bool _expired = false;
};

}  // namespace engine
