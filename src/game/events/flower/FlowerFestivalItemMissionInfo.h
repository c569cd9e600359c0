#pragma once

#include "game/missions/BaseMissionInfo.h"

namespace Tessel {

// A mission of the flower festival. It pays only points, has no follow-ups, and stays listed after its claim until the
// festival ends.
class FlowerFestivalItemMissionInfo : public BaseMissionInfo {
 public:
  using BaseMissionInfo::BaseMissionInfo;

  // Its task; null for a row without conditions.
  Ref<MissionActionBase> MissonAction() const { return GetCondationByIndex(0); }
  std::string CountStr() const;
  static std::string PointStr();
  int Point() const { return GetPointByMissionId(MissionID()); }
  static int GetPointByMissionId(int missionID);

  // A complete mission counts as claimed once the panel has shown it.
  void UpdateToClaimed();

 private:
  void OnStateChange() override;
};

}  // namespace Tessel
