#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The UI layers that map items draw on.
// TODO(mapitems)
class MapItemUtils {
 public:
  static Handle<Node> FlyRoot() { return nullptr; }
  static Handle<Node> EffectRoot() { return nullptr; }
  static Handle<Node> UIRoot() { return nullptr; }
};

}  // namespace Tessel
