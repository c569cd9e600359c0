#pragma once

#include "game/behaviour/core/SpriteAI.h"

namespace Tessel {

class MapItemBuilding;
class MSpriteInfo;

// What the AIs of farm animals and companions share: they keep off all objects, and their item's tips follow them.
class PetAI : public SpriteAI {
 public:
  void teleport(int row, int col) override;

 protected:
  PetAI(MapItemBuilding& item, MMapInfo& map, const MAIOption& option, Ref<ActionAbility> actions = nullptr);

  Handle<MSpriteInfo> Record() const;

  Handle<MapItemBuilding> _item;
};

}  // namespace Tessel
