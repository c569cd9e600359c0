#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/map/model/sprites/WalkableSt.h"

namespace Tessel {

class MapBuilding;
class MapDecorate;
class MapResource;

// Joins the map-object records of the bundle list, which say what things look like, with the building, resource and
// decoration rows that name them. An unknown id gives an empty answer; of several entries with one id, the first
// counts.
class MapObjectEx {
 public:
  static constexpr int TerrainGroup = std::numeric_limits<int>::max();
  static constexpr int CloudGroup = TerrainGroup - 10;

  static void InitMapObjectProperty(const std::vector<Ref<MapObjectProperty>>& records);

  // Once the static data has been loaded.
  static void InitMapBuilding();
  static void InitMapDecorate();
  static void InitMapResources();

  // Forgets every record and row, so that tests start alike.
  static void Clear();

  static Ref<MapObjectProperty> GetMapObjById(int resId);
  static Ref<MapObjectProperty> GetMapObjById(const Ref<MapResource>& row);
  static Ref<MapObjectProperty> GetMapObjById(const Ref<MapBuilding>& row, int index);
  static Ref<MapObjectProperty> GetMapObjById(const Ref<MapDecorate>& row);
  static Ref<MapObjectProperty> GetMapObjByMapResId(int id);
  static Ref<MapObjectProperty> GetMapObjByBuildingId(int id, int index);
  static Ref<MapObjectProperty> GetMapObjByDecorateId(int id);

  // The id is a map object's for terrain and otherwise a row's; the index is a building's orientation.
  static Ref<MapObjectProperty> GetMapObjByIdAndType(int id, MSpriteType type, int index);

  static Ref<MapResource> GetMapResourceById(int id);
  static Ref<MapBuilding> GetMapBuildingsById(int id);
  static Ref<MapDecorate> GetMapDecorateById(int id);

  static const std::vector<Ref<MapResource>>& GetMapResByType(int type);
  static const std::vector<Ref<MapResource>>& GetMapResBySubType(int type);
  static const std::vector<Ref<MapBuilding>>& GetMapBuildingsByFuncType(int type);

  static const std::vector<Ref<MapResource>>& GetAllMapRes();
  static const std::vector<Ref<MapBuilding>>& GetAllMapBuildings();
  static const std::vector<Ref<MapDecorate>>& GetAllMapDec();
  static const std::vector<Ref<MapObjectProperty>>& GetAllTerrainPropertys();
  static const std::vector<Ref<MapObjectProperty>>& GetAllClouds();

  static bool GetBuildingHasMirror(int buildingId);

  // The map-object id of a random cloud that suits the footprint, or 0.
  static int GetCloudIdByObjectSize(int rowSize, int colSize);

  // The orientation after this one, wrapping to 0; -1 when the building has none.
  static std::int16_t GetNextPropertyIndex_Normal(const Ref<MapBuilding>& row, int index);
  static std::int16_t GetNextPropertyIndex_Half(const Ref<MapBuilding>& row, int index);

  // How the object occupies the grid. The record of a 1 x 1 resource becomes 2 x 2, for every later reader too.
  static WalkableSt GetWalkableStByIdType(int resId, MSpriteType type, int index);

  // The first node of that name at or below the root.
  static Handle<Node> FindNode(Node* root, std::string_view name);

 private:
  static void InitMapTerrain(const Ref<MapObjectProperty>& record);
};

}  // namespace Tessel
