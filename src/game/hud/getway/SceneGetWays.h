#pragma once

#include "game/hud/getway/GetWayBase.h"

namespace Tessel {

// Has the HUD point at one of its buttons.
class MainUIMapGetWay : public GetWayBase {
  void DoFind() override;
};

// Has the map switcher point at a scene.
class SwitchMapGetWay : public GetWayBase {
  void DoFind() override;
};

// Offers to go to a scene that the map switcher does not list.
class EnterSceneGetWay : public GetWayBase {
  void DoFind() override;
};

// A step between maps that shows nothing.
class TransMapGetWay : public GetWayBase {
  void DoFind() override;
};

}  // namespace Tessel
