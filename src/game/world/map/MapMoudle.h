#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/map/model/GridIndex.h"

namespace Tessel {

class MBaseSpriteInfo;
class MGridBlock;
class MSpriteInfo;

// What the player last touched on the map, and its hidden objects and night lights.
// TODO(world)
class MapMoudle : public BaseGameModule {
 public:
  MapMoudle() { _moduleId = GameModule::Map; }

  void SetPressInfo(MSpriteInfo* sprite) {}
  void AddHideObjects(MSpriteInfo& sprite) {}
  void OnGridBlockChangeTigger(MGridBlock& block) {}
  void OnMoveingLight(MBaseSpriteInfo& sprite, int oldRow, int oldCol) {}

  GridIndex ClickGridIndex;
};

}  // namespace Tessel
