#pragma once

#include "game/Prelude.h"

namespace Tessel {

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
};

// The small steps of the market lesson that others refer to.
struct MarketLesson {
  static constexpr int kDragHome = 2;
  static constexpr int kOpenForAnimal = 4;
  static constexpr int kDragAnimal = 6;
  static constexpr int kPlaceAnimal = 7;
  static constexpr int kTapHome = 8;
  static constexpr int kDragFeeder = 9;
  static constexpr int kTapAnimal = 11;
  static constexpr int kSpeedUp = 12;
  static constexpr int kGather = 13;
};

// Those of the lesson that goes from the first harvest to the first level-up.
struct PlantingLesson {
  static constexpr int kTapEmptyField = 3;
  static constexpr int kTapBoard = 5;
  static constexpr int kLevelUp = 7;
};

struct MissionLesson {
  static constexpr int kClearFound = 4;
  static constexpr int kLast = 5;
};

}  // namespace Tessel
