#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

// Hidden items, kept by id for reuse.
class UIItemPool {
 public:
  // A spare one, inactive and under its last parent, or else a new one. Empty until the item's template has loaded.
  static Handle<BaseUIItem> Get(UIItem uiId);
  template <class T>
  static Handle<T> Get(UIItem uiId) {
    return Get(uiId).template As<T>();
  }

  // Hides the item where it is and resets its scale. Empty handles are ignored.
  static void Recyle(const Handle<BaseUIItem>& logic);
  static void Recyle(Node& tran);
  // Recycles all of them and empties the list.
  template <class T>
  static void RecyleAll(std::vector<Handle<T>>& items) {
    for (const Handle<T>& item : std::exchange(items, {})) Recyle(item);
  }
};

}  // namespace Tessel
