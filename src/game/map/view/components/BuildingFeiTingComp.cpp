/*
 * Passes the fly state of a building's sprite on to its `FlyNode`. The last state handled is
 * remembered, so repeated updates do not start the same flight again.
 */
#include "game/map/view/components/BuildingFeiTingComp.h"

#include "engine/scene/Node.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/nodes/FlyNode.h"

namespace Tessel {

void BuildingFeiTingComp::InitComp(MapResRender&, Node* go, MBaseSpriteInfo* info) {
  _node = go->GetComponentInChildren<FlyNode>();
  _spriteInfo = dynamic_cast<MSpriteInfo*>(info);
  if (_spriteInfo) _spriteInfo->InitFeiTingAnis(_node->GetAnis());
  UpdateDisplay();
}

void BuildingFeiTingComp::UpdateDisplay() {
  // `_currState` starts at 0, so a sprite that begins in state 0 causes no call on the node.
  if (!_spriteInfo || _spriteInfo->FeiTing_fly_state() == _currState) return;

  _currState = _spriteInfo->FeiTing_fly_state();
  switch (const auto state = static_cast<FlyNode::FlyState>(_currState)) {
    case FlyNode::FlyState::FlyAway: _node->FlyAway(); break;
    case FlyNode::FlyState::FlyBack: _node->FlyBack(); break;
    case FlyNode::FlyState::Show:
    case FlyNode::FlyState::Hide: _node->InitShow(state); break;
    default: break;
  }
}

}  // namespace Tessel
