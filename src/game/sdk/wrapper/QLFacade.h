#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"
#include "game/sdk/bridge/NativeBridge.h"
#include "game/sdk/wrapper/QLRecords.h"

namespace Tessel {

// Whether a required argument is there; logs the complaint when it is not.
inline bool IsGiven(const std::string& argument, std::string_view complaint) {
  if (argument.empty()) Debug::LogError(complaint);
  return !argument.empty();
}

// The words with which a facade refuses a delegate.
struct DelegateRefusals {
  const char* missing;
  const char* repeated;
};

// A component of the host object that stands for one module of the SDK: its static functions call the module, and it
// hands the module's answers to the one delegate. `Facade` gives `kBridge`, the module's class on the bridge.
template <class Facade, class Delegate>
class QLFacade : public Component, public IBridgeReceiver {
 public:
  using IDelegate = Delegate;

  static constexpr DelegateRefusals kRefusals{"[larksdk] `sdkDelegate` must not be null.",
                                              "[larksdk] Delegate has already been set."};

  // The first that was made.
  static Handle<Facade> Instance() { return _instance; }

  // Only the first delegate is kept. It must live for the whole run.
  static Handle<Facade> SetDelegate(Delegate* delegate) {
    if (delegate) {
      SetHostObjectAndDelegate(_instance->GetNode().Name(), *delegate);
    } else {
      Debug::LogError(Facade::kRefusals.missing);
    }
    return _instance;
  }

 protected:
  void OnCreate() override {
    if (!_instance) _instance = static_cast<Facade*>(this);
  }

  static inline Delegate* _delegate = nullptr;

 private:
  static void SetHostObjectAndDelegate(const std::string& hostObject, Delegate& delegate) {
    if (_delegate) return Debug::LogWarning(Facade::kRefusals.repeated);

    _delegate = &delegate;
    Facade::kBridge.Call(NativeBridge::kSetHostObject, hostObject);
  }

  static inline Handle<Facade> _instance;
};

inline constexpr DelegateRefusals kPublisherRefusals{"[quill game] `sdkDelegate` must not be null.",
                                                     "[quill game] Delegate has already been set."};
inline constexpr DelegateRefusals kServiceRefusals{"[larksdk] sdkDelegate must not be null.",
                                                   "[larksdk] Delegate has already been set."};

}  // namespace Tessel
