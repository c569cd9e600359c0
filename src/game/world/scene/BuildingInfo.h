#pragma once

#include <string>

#include "game/staticdata/MapBuildingType.h"

namespace Tessel {

// The stage that a building has reached in a scene.
struct BuildingInfo {
  bool Valid = false;
  int CurStage = 0;  // Counted from 1.
  int TotalStage = 0;
  std::string IconPic;
  std::string Name;
  MapBuildingType BuildingType{};
  int BuildingID = 0;  // Of the stage found.
  int missionID = 0;   // The mission that completes this stage.
};

}  // namespace Tessel
