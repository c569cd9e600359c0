#pragma once

#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"

namespace Tessel {

// Where the tutorial's visit to the market stands.
struct MarketTutorial {
  static bool TeachesDragging() {
    return NewHandManager::CheckCurStep(MarketLesson::kDragHome) ||
           NewHandManager::CheckCurStep(MarketLesson::kDragAnimal);
  }
};

}  // namespace Tessel
