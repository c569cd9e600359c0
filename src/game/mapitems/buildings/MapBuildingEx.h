#pragma once

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"
#include "game/staticdata/MapBuildingType.h"

namespace Tessel {

class MapBuilding;
class Market;

// Queries on the MapBuilding sheet. What does not exist gives 0, null, false or an empty answer unless noted.
class MapBuildingEx {
 public:
  // Both need the recipes' index.
  static void InitBuildingData();
  static void InitProduceSource();

  // Stages. A building that is no stage of another is its own source, and stage 1 of 1.
  static int GetSourceBuildingIDByBuildingID(int buildingID);
  static Ref<MapBuilding> GetSourceBuildingByBuildingID(int buildingID);
  static int GetCurStateByBuildingID(int buildingID);
  static int GetTotalStateByBuildingID(int buildingID);
  static Ref<Market> GetMarketByBuildingID(int buildingID);

  // Animals, their homes and their feed. `buildingId` is the home's.
  static int GetFeederIdByBuildingId(int buildingId);
  static int GetBuildingIdByFeeder(int feederId);
  static int GetBuildingIdByAnimal(int animalId);
  static void UpdateAnimalHomePos(int buildingId, int row, int col);
  static bool GetAnimalHomePos(int animalId, GridIndex& pos);

  // Companions, who share one home.
  static int GetPartnerHomeId();
  static int GetHomeByPartnerAnimalId(int animalId);
  static void UpdatePartnerAnimalHomePos(int buildingId, int row, int col);
  static bool GetPartnerHomePos(GridIndex& pos);

  // The buildings that make an item, in sheet order and once for each way of making it.
  static std::vector<int> GetItemProduceSource(int itemID);
  static std::vector<int> GetItemDropSource(int itemID);
  static std::vector<int> GetItemExchangeSource(int itemID);

  static std::string GetBuildingName(int bId);
  static std::string GetBuildingDesc(int bId);
  static std::string GetBuildingIcon(int bId);
  // Without the column's group part.
  static MapBuildingType GetRealFuncType(int bId);
  // Whether it is a kind that waits to be built or repaired.
  static bool IsUnCompleteBuilding(MapBuildingType bType);
};

}  // namespace Tessel
