#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A portal to the scene that its row's durability column names.
class MapItemSceneChange : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

 private:
  Ref<IMapItemEvent> _initEvent() override;
};

}  // namespace Tessel
