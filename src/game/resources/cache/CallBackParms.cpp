/*
 * Turns a finished load into a node under a parent, and delivers each result to the caller that
 * waits for it.
 */
#include "game/resources/cache/CallBackParms.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace Tessel {

Handle<Node> CallBackParms::Instantiate(Node* parent) const {
  if (const Ref<Template> source = loadObject.As<Template>()) return source->Instantiate(parent);

  const Ref<Node> pooled = loadObject.As<Node>();
  if (pooled) pooled->SetParent(parent);
  return pooled;
}

void LoadCallBackFunc::Trigger(Ref<Object> loadObject, std::vector<Ref<Object>> loadObjects, bool isInstance) {
  // Emptied before the call, so that IsWaiting() is already false while the callback runs.
  const OnLoadOver loadOver = std::exchange(_loadOver, nullptr);
  loadOver({.parm = std::move(_parm),
            .loadObject = std::move(loadObject),
            .loadObjects = std::move(loadObjects),
            .isInstance = isInstance});
}

}  // namespace Tessel
