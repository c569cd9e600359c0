#pragma once

#include <any>

#include "game/Prelude.h"

namespace Tessel {

// What the object cache hands to a caller when its load is over.
struct CallBackParms {
  // For a template: the pooled node, or else a new one, as the parent's last child. Empty after a failed load.
  Handle<Node> Instantiate(Node* parent = nullptr) const;

  std::string sourcePath;
  std::any parm;
  Ref<Object> loadObject;  // A `Template`, `Sprite`, `AudioClip` ...: take it with As<T>(). Empty after a failed load.
  std::vector<Ref<Object>> loadObjects;
  bool isInstance = false;  // `loadObject` is a pooled node, not the loaded asset.
};

using OnLoadOver = Callback<void(const CallBackParms&)>;

// One caller that waits for an object.
class LoadCallBackFunc {
 public:
  LoadCallBackFunc(OnLoadOver over, std::any parm) : _loadOver(std::move(over)), _parm(std::move(parm)) {}

  // False for a preload, and once the caller is gone.
  bool IsWaiting() const { return static_cast<bool>(_loadOver); }
  // Calls back, at most once.
  void Trigger(Ref<Object> loadObject, std::vector<Ref<Object>> loadObjects, bool isInstance);

 private:
  OnLoadOver _loadOver;
  std::any _parm;
};

}  // namespace Tessel
