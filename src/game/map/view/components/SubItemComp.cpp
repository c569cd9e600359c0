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
  if (IsBound()) ClearSubItems();
  _node.PutBack();
  _render = nullptr;
  _spriteInfo = nullptr;
}

void SubItemComp::UpdateDisplay() {
  if (!IsBound()) return;

  _node.Get()->SetActive(!_render->GetHalfState());
  if (!HasTemplates()) return;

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
  _node.Get()->DestroyChildren();
  _items = {};
}

Handle<Node> SubItemComp::AddItem(const Ref<Object>& source, int number, Vec2 place) const {
  const Handle<Node> item = MapTemplates::Copy(source, *_node.Get());
  if (!item) return nullptr;

  item->SetName(item->Name() + ToText(number));
  item->SetLocalPosition(Vec3(place, 0));
  return item;
}

}  // namespace Tessel
