#include "game/sdk/bridge/NativeBridge.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/sdk/bridge/DesktopBridge.h"

namespace Tessel {
namespace {

Ref<NativeBridge> currentBridge;

template <class T>
T ArgumentOf(const BridgeCall& call, int index) {
  const BridgeValue value = ElementOr(call.arguments, index);
  return std::holds_alternative<T>(value) ? std::get<T>(value) : T();
}

}  // namespace

std::string BridgeCall::Text(int index) const {
  return ArgumentOf<std::string>(*this, index);
}
int64_t BridgeCall::Integer(int index) const {
  return ArgumentOf<int64_t>(*this, index);
}

NativeBridge& NativeBridge::Current() {
  if (!currentBridge) currentBridge = MakeRef<DesktopBridge>();
  return *currentBridge;
}

void NativeBridge::SetCurrent(Ref<NativeBridge> bridge) {
  currentBridge = std::move(bridge);
}

BridgeValue NativeBridge::Call(const BridgeCall& call) {
  if (call.method != kSetHostObject) return Perform(call);

  _hostObject = call.Text(0);
  return {};
}

void NativeBridge::Answer(const std::string& callback, const std::string& message) const {
  const Handle<Node> host = Scene::Find(_hostObject);
  if (!host) return;

  for (const Ref<Component>& component : std::vector(host->Components())) {
    auto* receiver = dynamic_cast<IBridgeReceiver*>(component.Get());
    if (receiver) Guarded(callback, [&] { receiver->Receive(callback, message); });
  }
}

}  // namespace Tessel
