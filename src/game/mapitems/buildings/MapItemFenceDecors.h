#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A fence or ornament. A click makes it bounce or tells what it is.
class MapItemFenceDecors : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

 private:
  Ref<IMapItemEvent> _initEvent() override;
};

}  // namespace Tessel
