/*
 * Loads a set of numbered templates once and copies them into slots on demand. Each arrival is
 * counted, and the one that completes the set triggers the update that can first build items.
 */
#include "game/map/view/components/SlotItemComp.h"

#include "engine/render/SpriteRenderer.h"
#include "game/map/model/MMapConst.h"
#include "game/map/view/MapTemplates.h"

namespace Tessel {

void SlotItemComp::LoadTemplates(const std::string& pathPrefix, int count, Node& marker) {
  if (!_templates.empty()) return;

  // Sized before the first load, because callbacks index into it and `HasTemplates` compares the
  // count with its size.
  _templates.resize(count);
  for (int i = 0; i < count; ++i) {
    MapTemplates::LoadEffect(pathPrefix + ToText(i + 1), {this, &SlotItemComp::OnTemplateLoaded}, i, &marker);
  }
}

void SlotItemComp::OnTemplateLoaded(const CallBackParms& loaded) {
  if (!IsBound() || !loaded.loadObject) return;

  _templates.at(std::any_cast<int>(loaded.parm)) = loaded.loadObject;
  ++_loadCount;
  if (HasTemplates()) UpdateDisplay();
}

void SlotItemComp::FillSlot(int templateNumber, int row, Vec2 place) {
  // Numbers start at 1 and the vector at 0, so number 2 copies element 1.
  const Handle<Node> item =
      AddItem(ElementOr(_templates, templateNumber - 1), row, place * MMapConst::VIEW_PIXEL_FACTOR);
  if (!item) return;

  if (const auto picture = item->GetComponentInChildren<SpriteRenderer>()) _items.Add(*picture);
}

void SlotItemComp::SetRisingOrders(int first) const {
  int order = first;
  for (const Handle<Renderer>& renderer : _items.List()) renderer->SetSortingOrder(order++);
}

}  // namespace Tessel
