#pragma once

#include "game/missions/tutorial/NewHandManager.h"

namespace Tessel {

// Where the tutorial's visit to the market stands.
struct MarketTutorial {
  static constexpr int kStep = 7;
  static constexpr int kDragHome = 2;
  static constexpr int kOpenAnimalTab = 5;
  static constexpr int kDragAnimal = 6;

  static bool IsAt(int smallStep) { return NewHandManager::CheckCurStep(kStep, smallStep); }
  static bool TeachesDragging() { return IsAt(kDragHome) || IsAt(kDragAnimal); }
};

}  // namespace Tessel
