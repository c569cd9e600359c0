#pragma once

#include "game/Prelude.h"
#include "game/missions/tutorial/SmallSteps.h"

namespace Tessel {

class MapItemAnimal;
class MapItemBase;
class MapItemCattle;
class SceneInfo;

// Finds what the tutorial speaks of in the loaded scene. Each lookup is empty when it is not there.
class NewHandTargets {
 public:
  static SceneInfo& Scene();
  static Ref<MapItemBase> Building(int buildingId);
  // The building whose id an option gives.
  static Ref<MapItemBase> OptionBuilding(int optionId);
  // The farm animal that the market lesson has the player buy.
  static Ref<MapItemCattle> Animal();

  // The market lesson does not hurry an animal that has its product ready, however long the player took to tap her:
  // it goes on to the gathering. Any other small step stays what it is.
  static int SkipNeedlessWait(int step, int smallStep);
  // The same for an animal of the lesson whose product comes while her speed-up is lit: her speed-up tip goes with
  // it, and the lesson goes on to the gathering rather than light the grass where the tip stood.
  static void GoOnToTheProduct(const MapItemCattle& animal);
  // An animal of the lesson that walked behind a building after it was let out, as behind the dock's airship, goes back
  // to where it was let out, which the tick made sure is in sight, before the lesson asks for a tap on it.
  static void BringBackIntoSight(MapItemAnimal& animal);
};

}  // namespace Tessel
