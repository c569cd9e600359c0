/*
 * Lays up to six eggs in two slanting columns, with the sprite's egg list naming the template for
 * each slot. Nothing is laid until the template has loaded, because the base class holds back the
 * rebuild until then.
 */
#include "game/map/view/components/BuildingEggComp.h"

#include "engine/render/Renderer.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/nodes/EggsNode.h"

namespace Tessel {
namespace {

constexpr int kEggTypeCount = 1;
constexpr int kColumns = 2;
const Vec2 kFirstSlot{93, 188};
const Vec2 kColumnStep{-20, -10};
const Vec2 kRowStep{20, -10};

}  // namespace

void BuildingEggComp::InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) {
  Node& marker = go->GetComponentInChildren<EggsNode>()->GetNode();
  if (Bind(render, marker, info)) LoadTemplates("effects/map/funcprefab/egg", kEggTypeCount, marker);
  UpdateDisplay();
}

void BuildingEggComp::ChangeState(int c, const std::string& layerName) {
  if (c != MMapConst::YELLOWCOLOR) {
    _items.ChangeState(c, layerName);
    return;
  }
  // Yellow swaps the material of the eggs directly; `layerName` is not applied in this case.
  for (const Handle<Renderer>& egg : _items.List())
    egg->SetSharedMaterial(MapHelper::GetMatsByKey("material/yellowoutline"));
}

void BuildingEggComp::RebuildItems() {
  ClearSubItems();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int row = slot / kColumns;
    // Slot 3 is row 1, column 1: (93, 188) + (20, -10) + (-20, -10) = (93, 168).
    const Vec2 place = kFirstSlot + kRowStep * Vec2(row) + kColumnStep * Vec2(slot % kColumns);
    FillSlot(ElementOr(_spriteInfo->Eggs(), slot), row, place);
  }
  UpdateSort();
}

void BuildingEggComp::SetOrders(int buildingOrder) const {
  // For a building order of 10 and a sub-item count of 6, the first egg gets 17 and the next 18.
  SetRisingOrders(buildingOrder + _spriteInfo->SubItemCount() + 1);
}

}  // namespace Tessel
