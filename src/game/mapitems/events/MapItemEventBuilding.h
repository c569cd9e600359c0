#pragma once

#include "game/mapitems/events/MapItemBaseEvent.h"

namespace Tessel {

// A touch flashes the item if its row asks for that.
class MapItemEventFunc : public MapItemBaseEvent {
 public:
  using MapItemBaseEvent::MapItemBaseEvent;

 protected:
  void OnTouch() override;
};

// A long press picks the building up.
class MapItemEventBuilding : public MapItemEventFunc {
 public:
  using MapItemEventFunc::MapItemEventFunc;

 protected:
  bool OnLongClick() override;
};

}  // namespace Tessel
