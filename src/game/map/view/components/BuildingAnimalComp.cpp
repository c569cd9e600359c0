/*
 * Makes a building's animals fly away when `Pg_State` differs from the value last seen, starting
 * with a check in `InitComp`; a sprite that is no `MSpriteInfo` is ignored.
 */
#include "game/map/view/components/BuildingAnimalComp.h"

#include "engine/scene/Node.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/nodes/AnimalNode.h"

namespace Tessel {

void BuildingAnimalComp::InitComp(MapResRender&, Node* go, MBaseSpriteInfo* info) {
  _node = go->GetComponentInChildren<AnimalNode>();
  _spriteInfo = dynamic_cast<MSpriteInfo*>(info);
  UpdateDisplay();
}

void BuildingAnimalComp::UpdateDisplay() {
  if (!_spriteInfo || _spriteInfo->Pg_State() == _state) return;

  _state = _spriteInfo->Pg_State();
  _node->FlyAway();
}

}  // namespace Tessel
