/*
 * Finds a building's looks among its children and shows one at a time. kLooks, _stateArr and
 * String2Int share one slot order, so a name leads straight to its node. Until InitNode has run,
 * ChangeState finds no slots and does nothing.
 */
#include "game/mapitems/nodes/ObjAniNode.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/mapitems/MapItemState.h"

namespace Tessel {
namespace {

const ComponentType<ObjAniNode> kType("ObjAniNode");

// By slot; the first stays empty.
constexpr std::string_view kLooks[] = {"", BuildingLook::kWork, BuildingLook::kIdle, BuildingLook::kCoolDown,
                                       BuildingLook::kFade};

}  // namespace

void ObjAniNode::InitNode() {
  if (std::exchange(_inited, true)) return;

  std::vector<Handle<Node>> slots(std::size(kLooks));
  for (int slot = 1; slot < Count(slots); ++slot) slots[slot] = GetNode().FindChild(kLooks[slot]);
  // _stateArr stays empty unless at least one look is found, which is what IsWork tests.
  if (std::ranges::any_of(slots, [](const Handle<Node>& look) { return static_cast<bool>(look); }))
    _stateArr = std::move(slots);
  ChangeState(BuildingLook::kIdle);
}

const std::vector<Handle<Node>>& ObjAniNode::StateArr() {
  InitNode();
  return _stateArr;
}

void ObjAniNode::ChangeState(std::string_view name) {
  // kCoolDown gives 3, so slot 3 is shown and the others are hidden. If that child is missing, or
  // the name gives -1, none is shown.
  const int shown = String2Int(name);
  for (int slot = 0; slot < Count(_stateArr); ++slot) {
    if (_stateArr[slot]) _stateArr[slot]->SetActive(slot == shown);
  }
}

int ObjAniNode::String2Int(std::string_view name) {
  for (int slot = 1; slot < Count(kLooks); ++slot) {
    if (kLooks[slot] == name) return slot;
  }
  return -1;
}

}  // namespace Tessel
