// The two pointer types: `Ref` shares ownership, `Handle` observes. Both can be stored, copied and tested while their
// type is only forward-declared, and both throw when they are followed while empty.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

class EmptyPointerError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class RefBase {
 public:
  explicit operator bool() const noexcept { return _object != nullptr; }
  Object* GetObject() const noexcept { return _object; }
  void Reset() noexcept;

 protected:
  struct Adopt {};

  RefBase() = default;
  explicit RefBase(Object* object) noexcept;
  RefBase(Object* object, Adopt) noexcept : _object(object) {}
  RefBase(const RefBase& other) noexcept : RefBase(other._object) {}
  RefBase(RefBase&& other) noexcept : _object(other._object) { other._object = nullptr; }
  RefBase& operator=(const RefBase& other) noexcept;
  RefBase& operator=(RefBase&& other) noexcept;
  ~RefBase() { Reset(); }

  Object* _object = nullptr;
};

class HandleBase {
 public:
  explicit operator bool() const noexcept { return GetObject() != nullptr; }
  Object* GetObject() const noexcept { return _lifeline ? _lifeline->object : nullptr; }
  void Reset() noexcept;

 protected:
  HandleBase() = default;
  explicit HandleBase(Object* object);
  HandleBase(const HandleBase& other) noexcept;
  HandleBase(HandleBase&& other) noexcept : _lifeline(other._lifeline) { other._lifeline = nullptr; }
  HandleBase& operator=(const HandleBase& other) noexcept;
  HandleBase& operator=(HandleBase&& other) noexcept;
  ~HandleBase() { Reset(); }

 private:
  detail::Lifeline* _lifeline = nullptr;
};

template <class T>
class Handle;

namespace detail {

// The test for the same type comes first, so that it is all that an incomplete type is asked.
template <class From, class To>
concept PointsTo = std::is_same_v<From, std::remove_const_t<To>> || std::is_convertible_v<From*, To*>;

template <class T>
Object* AsObject(T* object) noexcept {
  return const_cast<std::remove_const_t<T>*>(object);
}

}  // namespace detail

// Shared ownership of an `Object`. Its memory goes with the last `Ref`.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* object) noexcept : RefBase(detail::AsObject(object)) {}
  template <detail::PointsTo<T> U>
  Ref(const Ref<U>& other) noexcept : RefBase(other.GetObject()) {}
  template <detail::PointsTo<T> U>
  Ref(const Handle<U>& other) noexcept : RefBase(other.GetObject()) {}

  // Null when empty.
  T* Get() const noexcept { return static_cast<T*>(_object); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_object) detail::ThrowEmptyPointer("Ref");
    return static_cast<T*>(_object);
  }

  // Empty unless the object is a `U`.
  template <class U>
  Ref<U> As() const noexcept {
    return dynamic_cast<U*>(_object);
  }

 private:
  template <class U, class... Args>
  friend Ref<U> MakeRef(Args&&... args);

  Ref(Object* object, Adopt adopt) noexcept : RefBase(object, adopt) {}
};

// Observes an `Object` without keeping it, and tests false once it is destroyed.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) noexcept {}
  Handle(T* object) : HandleBase(detail::AsObject(object)) {}
  template <detail::PointsTo<T> U>
  Handle(const Handle<U>& other) : HandleBase(other) {}
  template <detail::PointsTo<T> U>
  Handle(const Ref<U>& other) : HandleBase(other.GetObject()) {}

  // Null when empty.
  T* Get() const noexcept { return static_cast<T*>(GetObject()); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    Object* object = GetObject();
    if (!object) detail::ThrowEmptyPointer("Handle");
    return static_cast<T*>(object);
  }

  // Empty unless the object is a `U`.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...), typename Ref<T>::Adopt{});
}

// Pointers of every kind are equal when they lead to the same object, or to none.
inline bool operator==(const RefBase& a, const RefBase& b) noexcept {
  return a.GetObject() == b.GetObject();
}
inline bool operator==(const RefBase& a, const HandleBase& b) noexcept {
  return a.GetObject() == b.GetObject();
}
inline bool operator==(const HandleBase& a, const HandleBase& b) noexcept {
  return a.GetObject() == b.GetObject();
}
inline bool operator==(const RefBase& a, const Object* b) noexcept {
  return a.GetObject() == b;
}
inline bool operator==(const HandleBase& a, const Object* b) noexcept {
  return a.GetObject() == b;
}

}  // namespace engine

// A `Ref` can be a key. A `Handle` cannot: its value changes when its object goes.
template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const noexcept { return std::hash<void*>()(ref.GetObject()); }
};
