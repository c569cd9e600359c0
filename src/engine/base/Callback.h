// Stored calls that are safe to outlive their receiver, and lists of them.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

template <class Signature>
class Callback;

// A method bound to a weakly held object, or a function or lambda:
//
//   button.onClick.Add({this, &BagPanelLogic::Close});
//   tween.OnComplete({this, [this] { Finish(_round + 1); }});    // runs only while `this` exists
//   shop.onRestock.Add(Action([this] { Restock(); }));           // the shop lives for the whole run
//
// Calling one that is empty, or whose object is gone, does nothing and returns a default value. Two callbacks are equal
// when they bind the same object and method, the same function, or are copies of each other. A callback may replace
// or clear itself while it runs. A receiver that is no `Object` is held as it is, so it must live for the whole run.
//
// A lambda that captures something becomes a callback only by name, as above: what it captures must outlive it, so it
// is either bound to its object or held as it is on purpose. A function or a lambda that captures nothing converts.
template <class Result, class... Args>
class Callback<Result(Args...)> {
  template <class F>
  static constexpr bool kIsCallable = !std::is_same_v<F, Callback> && std::is_invocable_r_v<Result, F&, Args...>;
  template <class F>
  static constexpr bool kHoldsNothing = std::is_convertible_v<F, Result (*)(Args...)>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) noexcept {}

  template <class F>
    requires kIsCallable<F>
  explicit(!kHoldsNothing<F>) Callback(F function) : _target(MakeRef<FunctionTarget<F>>(std::move(function))) {}

  template <class T, class Method, class Class>
  Callback(T* receiver, Method Class::*method)
      : _target(MakeRef<MethodTarget<Class, Method>>(static_cast<Class*>(receiver), method)) {
    if constexpr (std::is_base_of_v<Object, T>) Tie(receiver);
  }

  template <class F>
    requires kIsCallable<F>
  Callback(Object* owner, F function) : Callback(std::move(function)) {
    Tie(owner);
  }

  // False when empty, and once the object is gone.
  explicit operator bool() const noexcept {
    const Target* target = _target.Get();
    return target && (!target->tied || target->owner);
  }

  Result operator()(Args... args) const {
    if (!*this) return Result();

    const Ref<Target> target = _target;
    const Ref<Object> owner = target->owner;
    return target->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    if (_target == other._target) return true;
    return *this && other && _target->IsSameAs(*other._target);
  }

 private:
  struct Target : Object {
    virtual Result Call(Args... args) = 0;
    virtual bool IsSameAs(const Target& other) const = 0;

    Handle<Object> owner;
    bool tied = false;
  };

  template <class F>
  struct FunctionTarget final : Target {
    explicit FunctionTarget(F&& f) : function(std::move(f)) {}
    Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
    bool IsSameAs(const Target& other) const override {
      if constexpr (std::is_pointer_v<F>) {
        const auto* same = dynamic_cast<const FunctionTarget*>(&other);
        return same && same->function == function;
      }
      return false;
    }

    F function;
  };

  template <class Class, class Method>
  struct MethodTarget final : Target {
    MethodTarget(Class* r, Method Class::*m) : receiver(r), method(m) {}
    Result Call(Args... args) override { return static_cast<Result>((receiver->*method)(std::forward<Args>(args)...)); }
    bool IsSameAs(const Target& other) const override {
      const auto* same = dynamic_cast<const MethodTarget*>(&other);
      return same && same->receiver == receiver && same->method == method;
    }

    Class* receiver;
    Method Class::*method;
  };

  void Tie(Object* owner) {
    _target->owner = owner;
    _target->tied = true;
  }

  Ref<Target> _target;
};

// Listeners called in the order they were added. Changes made during a call take effect with the next one.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<void(Args...)>;

  void Add(Listener listener) {
    for (size_t i = _listeners.size(); i-- > 0;) {
      if (!_listeners[i]) _listeners.erase(_listeners.begin() + i);
    }
    _listeners.push_back(std::move(listener));
  }

  // Removes the latest listener that equals this one.
  void Remove(const Listener& listener) {
    for (size_t i = _listeners.size(); i-- > 0;) {
      if (_listeners[i] != listener) continue;
      _listeners.erase(_listeners.begin() + i);
      return;
    }
  }

  void Clear() { _listeners.clear(); }
  bool IsEmpty() const { return _listeners.empty(); }

  void operator()(Args... args) const {
    if (_listeners.size() == 1) return _listeners.front()(args...);
    for (const Listener& listener : std::vector<Listener>(_listeners)) listener(args...);
  }

 private:
  std::vector<Listener> _listeners;
};

using Action = Callback<void()>;

extern template class Callback<void()>;
extern template class Signal<>;

}  // namespace engine
