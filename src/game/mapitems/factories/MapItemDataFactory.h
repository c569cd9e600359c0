#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MapItemDataBase;

// Makes the save record for a resource or a building, with its row's full durability.
class MapItemDataFactory {
 public:
  // Empty for any other sprite type, and for a building without a row.
  static Ref<MapItemDataBase> CreateMapItemData(MSpriteType sType, int id);
};

}  // namespace Tessel
