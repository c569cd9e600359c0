/*
 * Builds lookup tables from map-object records and sheet rows, and answers queries from them. The
 * Init methods fill one shared Index: records add up from call to call, while each sheet's tables
 * are replaced as a whole. A record is found from a row id in two steps, from the id to its row
 * and from the row's base id to the record, and a miss at either step gives null. The tables must
 * therefore be filled before the first query.
 */
#include "game/staticdata/MapObjectEx.h"

#include <unordered_map>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapDecorate.h"
#include "game/staticdata/rows/MapResource.h"

namespace Tessel {
namespace {

template <class T>
using ById = std::unordered_map<int, Ref<T>>;

template <class T>
using Groups = std::unordered_map<int, std::vector<Ref<T>>>;

// Both members refer to the same row objects; all keeps rows with a repeated id, while byId has
// the first of them.
template <class Row>
struct SheetIndex {
  std::vector<Ref<Row>> all;
  ById<Row> byId;
};

// The lists and groups share their objects with the maps, so a change to a record shows wherever
// it is listed.
struct Index {
  ById<MapObjectProperty> records;
  std::vector<Ref<MapObjectProperty>> terrain;
  std::vector<Ref<MapObjectProperty>> clouds;
  Groups<MapObjectProperty> cloudsBySize;

  SheetIndex<MapDecorate> decorations;
  SheetIndex<MapResource> resources;
  Groups<MapResource> resourcesByType;
  Groups<MapResource> resourcesBySubType;
  SheetIndex<MapBuilding> buildings;
  Groups<MapBuilding> buildingsByFuncType;
};

// Built at the first call, so it is ready whatever order the program's globals are set up in.
Index& TheIndex() {
  static Index index;
  return index;
}

template <class T>
Ref<T> Find(const ById<T>& entries, int id) {
  const auto found = entries.find(id);
  if (found == entries.end()) return nullptr;
  return found->second;
}

template <class T>
const std::vector<Ref<T>>& Find(const Groups<T>& groups, int key) {
  // Lets a miss return a reference that outlives the call.
  static const std::vector<Ref<T>> kNone;
  const auto found = groups.find(key);
  return found == groups.end() ? kNone : found->second;
}

template <class Row>
SheetIndex<Row> IndexSheet(const std::string& sheetName) {
  SheetIndex<Row> sheet{.all = StaticDataManager::getSheetDatas<Row>()};
  if (sheet.all.empty()) Debug::LogError(sheetName + "表没数据！请重新打包");
  // emplace leaves an existing entry alone, so the first row with an id wins.
  for (const Ref<Row>& row : sheet.all) sheet.byId.emplace(row->getId(), row);
  return sheet;
}

// The key is a getter of the row, such as &MapResource::getType. Rows keep their order within a
// group.
template <class Row>
Groups<Row> GroupBy(const std::vector<Ref<Row>>& rows, int (Row::*key)() const) {
  Groups<Row> groups;
  for (const Ref<Row>& row : rows) groups[((*row).*key)()].push_back(row);
  return groups;
}

// Sorts a footprint by area: 2 x 3 is 6 and gives 1, 4 x 4 is 16 and gives 2, 3 x 6 is 18 and
// gives 3.
int SizeClass(int rows, int columns) {
  constexpr int kLargestSmallArea = 6;
  constexpr int kLargestMediumArea = 16;

  const int area = rows * columns;
  if (area <= kLargestSmallArea) return 1;
  return area <= kLargestMediumArea ? 2 : 3;
}

// With a count of 4, index 1 gives 2, and 3 wraps to 0. A negative result also becomes 0, which
// covers an index of 32767, where the cast to 16 bits turns 32768 into -32768.
std::int16_t NextOrientation(int index, int count) {
  if (count < 1) return -1;
  const auto next = static_cast<std::int16_t>(index + 1);
  return next < 0 || next >= count ? 0 : next;
}

}  // namespace

void MapObjectEx::InitMapObjectProperty(const std::vector<Ref<MapObjectProperty>>& records) {
  for (const Ref<MapObjectProperty>& record : records) {
    const bool isNew = TheIndex().records.emplace(record->id, record).second;
    if (!isNew) Debug::LogError("数据重复！！！！" + record->ToString());
    InitMapTerrain(record);
  }
}

void MapObjectEx::InitMapTerrain(const Ref<MapObjectProperty>& record) {
  Index& index = TheIndex();
  // Terrain without a sprite name is left out of the list but stays reachable by id.
  if (record->group == TerrainGroup && !record->spriteName.empty()) index.terrain.push_back(record);
  if (record->group == CloudGroup) {
    index.cloudsBySize[SizeClass(record->size_x, record->size_y)].push_back(record);
    index.clouds.push_back(record);
  }
}

void MapObjectEx::InitMapBuilding() {
  Index& index = TheIndex();
  index.buildings = IndexSheet<MapBuilding>("MapBuilding");
  // Groups by what getFuncType returns, with no modulo taken here, so asking for 5 does not return
  // a row with 10005.
  index.buildingsByFuncType = GroupBy(index.buildings.all, &MapBuilding::getFuncType);
}

void MapObjectEx::InitMapDecorate() {
  TheIndex().decorations = IndexSheet<MapDecorate>("MapDecorate");
}

void MapObjectEx::InitMapResources() {
  Index& index = TheIndex();
  index.resources = IndexSheet<MapResource>("MapResource");
  index.resourcesByType = GroupBy(index.resources.all, &MapResource::getType);
  index.resourcesBySubType = GroupBy(index.resources.all, &MapResource::getSubType);
  if (index.resources.all.empty()) BombEx::HintTips("MapResource");
}

// Also ends the lists that the getters returned by reference, so callers must not keep those
// across a Clear or a new Init.
void MapObjectEx::Clear() {
  TheIndex() = {};
}

Ref<MapObjectProperty> MapObjectEx::GetMapObjById(int resId) {
  return Find(TheIndex().records, resId);
}

Ref<MapObjectProperty> MapObjectEx::GetMapObjById(const Ref<MapResource>& row) {
  if (!row) return nullptr;
  return GetMapObjById(row->getBaseID());
}

// Passes the index on unchecked; GetMapObjByBuildingId tests it against the number of base ids
// first.
Ref<MapObjectProperty> MapObjectEx::GetMapObjById(const Ref<MapBuilding>& row, int index) {
  if (!row) return nullptr;
  return GetMapObjById(row->getBaseID(index));
}

Ref<MapObjectProperty> MapObjectEx::GetMapObjById(const Ref<MapDecorate>& row) {
  if (!row) return nullptr;
  return GetMapObjById(row->getBaseID());
}

Ref<MapObjectProperty> MapObjectEx::GetMapObjByMapResId(int id) {
  return GetMapObjById(GetMapResourceById(id));
}

Ref<MapObjectProperty> MapObjectEx::GetMapObjByBuildingId(int id, int index) {
  const Ref<MapBuilding> row = GetMapBuildingsById(id);
  if (!row || index < 0 || index >= row->getBaseIDCount()) return nullptr;
  return GetMapObjById(row, index);
}

Ref<MapObjectProperty> MapObjectEx::GetMapObjByDecorateId(int id) {
  return GetMapObjById(GetMapDecorateById(id));
}

Ref<MapObjectProperty> MapObjectEx::GetMapObjByIdAndType(int id, MSpriteType type, int index) {
  switch (type) {
    case MSpriteType::Terrain: return GetMapObjById(id);
    case MSpriteType::MapRes: return GetMapObjByMapResId(id);
    case MSpriteType::Building: return GetMapObjByBuildingId(id, index);
    case MSpriteType::MapDec: return GetMapObjByDecorateId(id);
    default: return nullptr;
  }
}

Ref<MapResource> MapObjectEx::GetMapResourceById(int id) {
  return Find(TheIndex().resources.byId, id);
}
Ref<MapBuilding> MapObjectEx::GetMapBuildingsById(int id) {
  return Find(TheIndex().buildings.byId, id);
}
Ref<MapDecorate> MapObjectEx::GetMapDecorateById(int id) {
  return Find(TheIndex().decorations.byId, id);
}

const std::vector<Ref<MapResource>>& MapObjectEx::GetMapResByType(int type) {
  return Find(TheIndex().resourcesByType, type);
}

const std::vector<Ref<MapResource>>& MapObjectEx::GetMapResBySubType(int type) {
  return Find(TheIndex().resourcesBySubType, type);
}

const std::vector<Ref<MapBuilding>>& MapObjectEx::GetMapBuildingsByFuncType(int type) {
  return Find(TheIndex().buildingsByFuncType, type);
}

const std::vector<Ref<MapResource>>& MapObjectEx::GetAllMapRes() {
  return TheIndex().resources.all;
}
const std::vector<Ref<MapBuilding>>& MapObjectEx::GetAllMapBuildings() {
  return TheIndex().buildings.all;
}
const std::vector<Ref<MapDecorate>>& MapObjectEx::GetAllMapDec() {
  return TheIndex().decorations.all;
}
const std::vector<Ref<MapObjectProperty>>& MapObjectEx::GetAllTerrainPropertys() {
  return TheIndex().terrain;
}
const std::vector<Ref<MapObjectProperty>>& MapObjectEx::GetAllClouds() {
  return TheIndex().clouds;
}

bool MapObjectEx::GetBuildingHasMirror(int buildingId) {
  const Ref<MapBuilding> row = GetMapBuildingsById(buildingId);
  return row && row->getBaseIDCount() > 0;
}

// Clouds are matched by size class, not exact size: a 2 x 5 footprint has area 10 and may get a
// cloud with an area anywhere from 7 to 16.
int MapObjectEx::GetCloudIdByObjectSize(int rowSize, int colSize) {
  const auto& clouds = Find(TheIndex().cloudsBySize, SizeClass(rowSize, colSize));
  if (clouds.empty()) return 0;
  return clouds[Random::Shared().Next(static_cast<int>(clouds.size()))]->id;
}

// The row must not be null. This one counts the base ids, the Half variant the half ids.
std::int16_t MapObjectEx::GetNextPropertyIndex_Normal(const Ref<MapBuilding>& row, int index) {
  return NextOrientation(index, row->getBaseIDCount());
}

std::int16_t MapObjectEx::GetNextPropertyIndex_Half(const Ref<MapBuilding>& row, int index) {
  return NextOrientation(index, row->getHalfIDCount());
}

Handle<Node> MapObjectEx::FindNode(Node* root, std::string_view name) {
  if (!root) return nullptr;
  return root->Find(name);
}

}  // namespace Tessel
