/*
 * Works out how an object occupies the grid, in layers: FromRecord sets defaults and size from the
 * map-object record, FromRow lets the sheet row override terrain type and barrier, and the
 * decoration and building functions add what is theirs. It reads the tables that the Init methods
 * of MapObjectEx fill, so those come first.
 */
#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/MMapConst.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapBuildingAdd.h"
#include "game/staticdata/rows/MapDecorate.h"
#include "game/staticdata/rows/MapResource.h"

namespace Tessel {
namespace {

// Met only where the content leaves out a hunting building's radius.
constexpr int kNoHuntingRadiusText = 230096;
constexpr int kErrorTitle = 230097;

// What holds for any object unless its row says otherwise.
WalkableSt FromRecord(const MapObjectProperty& record) {
  WalkableSt walkable{};
  walkable.SetSizeX(record.size_x);
  walkable.SetSizeY(record.size_y);
  walkable.SetVisibleLimit(static_cast<std::uint8_t>(record.VisibleLimit));
  walkable.terrainType = static_cast<std::uint8_t>(record.terrainType);
  walkable.isBarrier = true;
  walkable.isStatic = true;
  walkable.isEffectByPrey = true;
  walkable.Name = record.res_path;
  walkable.is3DModel = record.is3D == 1;
  return walkable;
}

template <class Row>
WalkableSt FromRow(const Row& row, const MapObjectProperty& record) {
  WalkableSt walkable = FromRecord(record);
  walkable.terrainType = static_cast<std::uint8_t>(row.getTerrainType());
  walkable.isBlock = row.getOccupyGrid() == 1;
  walkable.isBarrier = row.getIsBarrier();
  return walkable;
}

WalkableSt OfResource(const MapResource& row, MapObjectProperty& record) {
  // The size is changed before FromRow copies it, and in the shared record itself; a second call
  // finds 2 x 2 and changes nothing.
  if (record.size_x == 1 && record.size_y == 1) {
    record.size_x = 2;
    record.size_y = 2;
  }
  return FromRow(row, record);
}

WalkableSt OfDecoration(const MapDecorate& row, const MapObjectProperty& record) {
  WalkableSt walkable = FromRow(row, record);
  walkable.isStatic = row.getIsStatic();
  return walkable;
}

std::uint8_t HuntingRadius(int buildingId) {
  if (const Ref<MapBuildingAdd> extras = StaticDataFactory::findMapBuildingAdd(buildingId)) {
    // The radius is taken from the cycle time and has to fit 8 bits: 300 would become 44.
    return static_cast<std::uint8_t>(extras->getCycleTime());
  }
  // Without extra data the message is given the building's id, and the radius is 0.
  GameManager::ShowMessageBox(Localization::Get(kNoHuntingRadiusText, buildingId), Localization::Get(kErrorTitle), "",
                              {});
  return 0;
}

WalkableSt OfBuilding(const MapBuilding& row, const MapObjectProperty& record) {
  WalkableSt walkable = FromRow(row, record);
  walkable.isStatic = row.getIsStatic();
  walkable.isGround = row.getIsGround();
  walkable.isExpansion = row.getIsExpansion();
  walkable.isEffectByPrey = row.getIsEffectByHunt();
  walkable.isHide = row.getFuncType() == MMapConst::HIDE_TYPE;
  walkable.isPrey = row.getFuncType() == MMapConst::PREY_TYPE;
  // Looked up only for prey buildings, as a missing entry brings up a message box.
  if (walkable.isPrey) walkable.radius = HuntingRadius(row.getId());
  return walkable;
}

}  // namespace

WalkableSt MapObjectEx::GetWalkableStByIdType(int resId, MSpriteType type, int index) {
  const Ref<MapObjectProperty> record = GetMapObjByIdAndType(resId, type, index);
  if (!record) return {};

  switch (type) {
    // The rows need no null check here and below: the record was found through the same row, so
    // the row exists.
    case MSpriteType::MapRes: return OfResource(*GetMapResourceById(resId), *record);
    case MSpriteType::Building: return OfBuilding(*GetMapBuildingsById(resId), *record);
    case MSpriteType::MapDec: return OfDecoration(*GetMapDecorateById(resId), *record);
    // Terrain ends up here, as it has a record but no row.
    default: return FromRecord(*record);
  }
}

}  // namespace Tessel
