/*
 * Sets a sorting order once, at start, on a canvas of its own node or on the renderers of its
 * subtree. A later change to the fields does nothing by itself.
 */
#include "game/effects/UIDepth.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace Tessel {
namespace {

const ComponentType<UIDepth> kType("UIDepth");

}  // namespace

void UIDepth::Describe(Fields& fields) {
  fields.Add("order", order);
  fields.Add("isUI", isUI);
}

void UIDepth::OnStart() {
  if (isUI) {
    const Handle<Canvas> canvas = GetNode().GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return;
  }
  // Inactive ones are included because this runs only once, and they may be switched on later.
  for (const auto& renderer : GetNode().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    renderer->SetSortingOrder(order);
  }
}

}  // namespace Tessel
