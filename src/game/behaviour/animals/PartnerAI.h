#pragma once

#include "game/behaviour/animals/PetAI.h"

namespace Tessel {

class MapItemPartnerAnimal;

// A companion follows the player character or stays around its home. Its commands are "follow" and "home" (with the row
// and column).
class PartnerAI : public PetAI {
 public:
  PartnerAI(MapItemPartnerAnimal& item, MMapInfo& map, Ref<ActionAbility> actions = nullptr);
  static MAIOption getPartnerOption();

  // Shows the companion if something has hidden it.
  void checkVisible();

  void updatePos() override;
  void onMovingNotify(bool moved) override;
};

class Partner3DAI : public PartnerAI {
 public:
  Partner3DAI(MapItemPartnerAnimal& item, MMapInfo& map) : PartnerAI(item, map, MakeRef<Action3DAbility>()) {}
};

}  // namespace Tessel
