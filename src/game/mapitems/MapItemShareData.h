#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MapObjectProperty;

// What a map editor's brush paints with.
struct MapItemShareData {
  int dataId = 0;
  MSpriteType type = MSpriteType::None;
  Ref<MapObjectProperty> property;
};

enum class UnlockType : uint8_t { GAIN_ITEM = 1, BUILDING = 2, BUILDING_NUM = 3 };

}  // namespace Tessel
