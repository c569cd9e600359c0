#pragma once

#include "game/missions/BaseMissionInfo.h"

namespace Tessel {

// What one stage of a repair asks for and pays. Its building keeps it; it is neither listed nor saved.
class BuildingMissionInfo : public BaseMissionInfo {
 public:
  using BaseMissionInfo::BaseMissionInfo;

  bool HasCanBuy() const override;
};

}  // namespace Tessel
