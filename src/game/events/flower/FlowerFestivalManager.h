#pragma once

#include "game/events/flower/FlowerFestivalInfo.h"
#include "game/framework/containers/XSingleton.h"

namespace Tessel {

// The entry point of the flower festival: the activity whose missions earn points along a track of rewards.
class FlowerFestivalManager : public XSingleton<FlowerFestivalManager> {
 public:
  static int ActivityId();
  FlowerFestivalInfo& Info() { return _info; }
  static bool GetRewardComplete(int needPoint) { return FlowerFestivalInfo::CurrentPoint() >= needPoint; }

  // Does nothing unless the festival is open.
  void Open();
  static void Close();
  void UpdateMissionItemList() { _info.UpdateData(); }
  // Pays the reached stages into the bag.
  static void Save();
  // Closes the panel and shows where the mission's task can be done.
  static void Search(const FlowerFestivalItemMissionInfo& mission, Vec3 worldPos);

  void AddPointForGM(int points) { _info.AddPointForGM(points); }
  void ResetFlowerForGM() { _info.ResetFlowerForGM(); }

 private:
  FlowerFestivalInfo _info;
};

}  // namespace Tessel
