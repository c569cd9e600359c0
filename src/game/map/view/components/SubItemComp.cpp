#include "game/map/view/components/SubItemComp.h"

#include "game/map/model/MapCommon.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MapTemplates.h"
#include "game/map/view/sprites/MapBuildingRender.h"

namespace Tessel {

bool SubItemComp::Bind(MapResRender& render, Node& marker, MBaseSpriteInfo* info) {
  _render = dynamic_cast<MapBuildingRender*>(&render);
  _spriteInfo = dynamic_cast<MSpriteInfo*>(info);
  _node = BorrowedNode(marker);
  return IsBound();
}

void SubItemComp::Dispose() {
  if (IsBound()) {
    // A building that is turned gets another model, which has to show them again.
    if (!_items.List().empty()) _spriteInfo->SetSubItemChange(true);
    ClearSubItems();
  }
  _node.PutBack();
  _render = nullptr;
  _spriteInfo = nullptr;
}

void SubItemComp::UpdateDisplay() {
  if (!IsBound()) return;

  _node.Get()->SetActive(!_render->GetHalfState());
  if (HasTemplates()) ShowSubItem();
}

void SubItemComp::ShowSubItem() {
  if (FollowsShownModel()) _node.MoveUnder(_render->GetCurrShowObject().Get());
  UpdateSort();
  if (!_spriteInfo->SubItemChange()) return;

  _spriteInfo->SetSubItemChange(false);
  RebuildItems();
}

void SubItemComp::UpdateSort() const {
  SetOrders(_render->GetMaxSort());
  _items.SetSortingLayer(MapCommon::EngineLayerId2SortLayer(_spriteInfo->LayerIndex()));
}

void SubItemComp::ClearSubItems() {
  // At once: the model may go to its next user within this frame, who would take them for parts of it.
  for (const Ref<Node>& item : std::vector(_node.Get()->Children())) item->DestroyNow();
  _items = {};
}

Handle<Node> SubItemComp::AddItem(const Ref<Object>& source, int number, Vec2 place) const {
  Handle<Node> item = MapTemplates::Copy(source, *_node.Get());
  if (!item) return nullptr;

  item->SetName(item->Name() + ToText(number));
  item->SetLocalPosition(Vec3(place, 0));
  return item;
}

}  // namespace Tessel
