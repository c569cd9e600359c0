#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// Leads the player to where an item can be had.
// TODO(hud)
class GetWayMoudule : public BaseGameModule {
 public:
  GetWayMoudule() { _moduleId = GameModule::GetWay; }
  void Tigger() {}
  int CurrGetsceneId() const { return 0; }

  bool HasFind() const { return false; }
};

}  // namespace Tessel
