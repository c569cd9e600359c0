// The input handlers of hunting sites and companions.
#pragma once

#include "game/mapitems/events/MapItemEventBuilding.h"

namespace Tessel {

// Opens the hunt of this site.
class MapItemEventHunting : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

// Opens the companions' panel, unless the server has switched them off.
class MapItemEventPartnerHome : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

// A click on a companion does nothing: its tips take the taps.
class MapItemEventPartnerAnimal : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;
};

}  // namespace Tessel
