#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The UI nodes that map items draw on, each made on first use.
class MapItemUtils {
 public:
  // For hints and tips, and for effects; both lie in the UI's map layer.
  static Handle<Node> UIRoot();
  static Handle<Node> EffectRoot();
  // For flying items, in the top layer.
  static Handle<Node> FlyRoot();
};

}  // namespace Tessel
