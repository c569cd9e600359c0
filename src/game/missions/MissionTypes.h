#pragma once

namespace Tessel {

enum class MissionType { None = 0, Building = 1, Normal = 2, Activity = 3, FlowerFestival = 4 };

// A mission starts as Received, is Complete when its conditions are met, and Claimed once its reward is taken. An old
// save may also hold 0.
enum class MissionState { Complete = 1, Received = 2, Claimed = 3 };

// The first entry of a Mission row's trigger. A follow-up without one comes like PreMissionComplete.
enum class MissionTrigger { None = 0, Level = 1, MapPoint = 2, PreMissionComplete = 3, PreMissionClaimed = 4 };

// The actionType column of MissionCondition.
enum class MissionActionType {
  None = 0,
  Repair = 1,
  Plant = 2,
  Harvest = 3,
  Produce = 4,
  Collect = 5,
  Clear = 6,
  TradeOrder = 7,
  UnlockMap = 8,
  UseTool = 9,
  Find = 10,
  Buy = 11,
  Talk = 12,
  Exchange = 13,
  Consume = 14,
  OpenChest = 15,
  Make = 16,
  Turn = 17,
  ClearTag = 18,
  Hunt = 19,
  OwnBuilding = 20,
};

// The buttons and rows of missions draw more attention to themselves while this scene is locked.
inline constexpr int kEarlyGameEndScene = 4;

}  // namespace Tessel
