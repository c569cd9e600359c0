// The line between the SDK wrapper and whatever does the SDK's work. Calls go out by class and method name; answers
// come back by callback name, each with one text.
#pragma once

#include <variant>

#include "game/Prelude.h"

namespace Tessel {

using BridgeValue = std::variant<std::monostate, bool, int64_t, std::string>;

struct BridgeCall {
  // "QLAccountWrapper.login"
  std::string FullName() const { return className + "." + method; }
  // These give a default for an argument that is absent or of another kind.
  std::string Text(int index) const;
  int64_t Integer(int index) const;

  std::string className;
  std::string method;
  std::vector<BridgeValue> arguments;
};

class NativeBridge : public Object {
 public:
  // The method by which each module names the object that receives its answers.
  static constexpr const char* kSetHostObject = "setHostObject";
  // The method of the app services that the SDK calls at its start, and its answer when all is well.
  static constexpr const char* kCheckDependencies = "checkAndFixDependencies";
  static constexpr const char* kAvailable = "Available";

  // The desktop's stand-in, unless another has been set before the first call.
  static NativeBridge& Current();
  static void SetCurrent(Ref<NativeBridge> bridge);

  BridgeValue Call(const BridgeCall& call);
  // Calls back at once, into the components of the host object.
  void Answer(const std::string& callback, const std::string& message = "") const;

 protected:
  virtual BridgeValue Perform(const BridgeCall& call) = 0;

 private:
  std::string _hostObject;
};

// One class on the far side of the bridge.
class BridgeClass {
 public:
  constexpr explicit BridgeClass(const char* name) : _name(name) {}

  template <class Result = void, class... Args>
  Result Call(const char* method, const Args&... args) const {
    const BridgeValue result = NativeBridge::Current().Call({_name, method, {ToValue(args)...}});
    if constexpr (!std::is_void_v<Result>)
      return std::holds_alternative<Result>(result) ? std::get<Result>(result) : Result();
  }

 private:
  template <class T>
  static BridgeValue ToValue(const T& value) {
    if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>) {
      return static_cast<int64_t>(value);
    } else {
      return value;
    }
  }

  const char* _name;
};

// A component of the host object that takes answers.
class IBridgeReceiver {
 public:
  // Passes over a callback that is not its own.
  virtual void Receive(const std::string& callback, const std::string& message) = 0;

 protected:
  ~IBridgeReceiver() = default;
};

}  // namespace Tessel
