/*
 * Marks the sprite as an animal and reports each teleport to the item, after the base class has
 * moved the sprite. The item must already have its sprite info, since the constructor dereferences
 * it.
 */
#include "game/behaviour/animals/PetAI.h"

#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

PetAI::PetAI(MapItemBuilding& item, MMapInfo& map, const MAIOption& option, Ref<ActionAbility> actions)
    : SpriteAI(*item.MsInfo(), map, option, nullptr, std::move(actions)), _item(&item) {
  _snapsToPixels = true;
  _isAnimal = true;
  Record()->SetIsAnimal(true);
}

Handle<MSpriteInfo> PetAI::Record() const {
  return _sprite.As<MSpriteInfo>();
}

void PetAI::teleport(int row, int col) {
  SpriteAI::teleport(row, col);
  _item->OnAITelport();
}

}  // namespace Tessel
