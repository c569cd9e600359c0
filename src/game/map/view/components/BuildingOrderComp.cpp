/*
 * Pins notes on a board in rows of three, choosing each note's template from the state of its
 * order slot. The rebuild waits until both templates have loaded.
 */
#include "game/map/view/components/BuildingOrderComp.h"

#include "game/map/model/MMapConst.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/orders/board/OrdersNode.h"

namespace Tessel {
namespace {

// A slot's state is the number of its template, but one that is being replaced looks like one that waits.
constexpr int kOrderTypeCount = 2;
constexpr int kWaiting = 1;
constexpr int kBeingReplaced = 3;

constexpr int kColumns = 3;
const Vec2 kFirstSlot{-143, 276};
const Vec2 kColumnStep{41, -21};
const Vec2 kRowStep{0, -40};

}  // namespace

void BuildingOrderComp::InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) {
  Node& marker = go->GetComponentInChildren<OrdersNode>()->GetNode();
  if (Bind(render, marker, info)) LoadTemplates("effects/map/funcprefab/order", kOrderTypeCount, marker);
  UpdateDisplay();
}

void BuildingOrderComp::ChangeState(int c, const std::string& layerName) {
  // Only the layer is taken over and the colour is ignored; yellow changes nothing at all.
  if (c != MMapConst::YELLOWCOLOR) _items.SetSortingLayer(layerName);
}

void BuildingOrderComp::RebuildItems() {
  ClearSubItems();
  for (int slot = 0; slot < MSpriteInfo::kOrderSlotCount; ++slot) {
    const int state = ElementOr(_spriteInfo->Orders(), slot);
    const int row = slot / kColumns;
    // Slot 4 is row 1, column 1: (-143, 276) + (0, -40) + (41, -21) = (-102, 215).
    const Vec2 place = kFirstSlot + kRowStep * Vec2(row) + kColumnStep * Vec2(slot % kColumns);
    // States 1 and 2 pick their own template, 3 picks template 1, and 0 leaves the slot empty.
    FillSlot(state == kBeingReplaced ? kWaiting : state, row, place);
  }
  UpdateSort();
}

}  // namespace Tessel
