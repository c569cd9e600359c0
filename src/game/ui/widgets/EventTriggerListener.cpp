/*
 * Finds a node's listener or adds one, so that callers share it.
 */
#include "game/ui/widgets/EventTriggerListener.h"

#include "engine/scene/Node.h"

namespace Tessel {

Handle<EventTriggerListener> EventTriggerListener::Get(Node& go) {
  return go.GetOrAddComponent<EventTriggerListener>();
}

}  // namespace Tessel
