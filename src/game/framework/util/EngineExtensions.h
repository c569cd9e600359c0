/*
 * Forwards to the node's own template method, so the behaviour is whatever Node implements.
 */
#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Tessel {

class EngineExtensions {
 public:
  template <class T>
  static Handle<T> GetOrAddComponent(Node& node) {
    return node.GetOrAddComponent<T>();
  }
};

}  // namespace Tessel
