#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A building whose click shows its picture.
class MapItemClickShowPicture : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

 private:
  Ref<IMapItemEvent> _initEvent() override;
};

}  // namespace Tessel
