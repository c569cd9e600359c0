#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/framework/log/Debug.h"
#include "game/framework/util/TypeName.h"

namespace Tessel {

// Gives the component T one instance: the one in the scene, or a new one on a node that survives scene changes.
// Main thread only, like the scene itself.
template <class T>
class XComponentSingleton : public Component {
 public:
  // Empty, with a warning, once the application has quit or the component has been destroyed.
  static Handle<T> Instance() {
    if (_quitFlag) {
      Debug::LogWarning("[Singleton] Instance '" + Name() + "' already destroyed. Returning null.");
      return nullptr;
    }
    Init();
    return _instance;
  }

  static void Init() {
    for (const Ref<Node>& root : engine::Scene::Roots()) {
      if (_instance) return;
      if (root->IsActiveSelf()) _instance = root->GetComponentInChildren<T>();
    }
    if (_instance) return;

    const Handle<Node> node = Node::Create(Name() + " (Singleton)");
    _instance = node->GetOrAddComponent<T>();
    node->KeepAcrossScenes();
  }

 protected:
  void OnQuit() override { _quitFlag = true; }
  void OnDestroy() override { _quitFlag = true; }

 private:
  static std::string Name() { return Tessel::TypeName(typeid(T)); }

  static inline Handle<T> _instance;
  static inline bool _quitFlag = false;
};

}  // namespace Tessel
