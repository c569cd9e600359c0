#pragma once

#include "game/behaviour/animals/PetAI.h"

namespace Tessel {

class MapItemAnimal;

// A farm animal strolls, eats and idles around its home, or around where it was put down. Its commands are "home" (with
// the row and column), "homeless", "forcemoving" and "forceidle".
class AnimalAI : public PetAI {
 public:
  AnimalAI(MapItemAnimal& item, MMapInfo& map);
  static Ref<AnimalAI> Create(MapItemAnimal& item, const Ref<MMapInfo>& map);
  static MAIOption getAnimalOption(const MapItemAnimal& item);

  int OriginRowIndex() const;
  int OriginColIndex() const;
  // Puts the animal on a cell at once, and on the map if it is not there yet.
  void fixPosition(int row, int col);

  void forceMoving() override { PostCommand("forcemoving"); }
  void forceIdle() override { PostCommand("forceidle"); }

  void updatePos() override;
  void onMovingNotify(bool moved) override;
  int getAttribute(std::string_view name) const override;
};

}  // namespace Tessel
