/*
 * Answers questions about what is in the scene by walking the building and resource lists. Single
 * lookups go through FindItem, which joins one of the static Search tests to a parameter and
 * returns the first match or null. Lookups for several items go through Select, which copies the
 * matches into a vector. Items marked invalid are still found until a scan removes them, except
 * where a test asks for validity.
 */
#include "game/world/scene/SceneInfo.h"

#include <algorithm>

#include "game/events/hunting/MapItemHunting.h"
#include "game/inventory/bombs/MapItemResBomb.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/buildings/MapItemFeeder.h"
#include "game/production/animals/MapItemPoultryYard.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"

namespace Tessel {
namespace {

// The result holds its own references, so callers can add or remove scene items while they walk
// it.
template <class Item, class Matches>
std::vector<Ref<Item>> Select(const SimpleList<Ref<Item>>& items, const Matches& matches) {
  std::vector<Ref<Item>> found;
  for (const Ref<Item>& item : items) {
    if (matches(*item)) found.push_back(item);
  }
  return found;
}

bool LeavesStatue(const MapBuilding& row) {
  const auto type = static_cast<MapBuildingType>(row.getFuncType());
  return type == MapBuildingType::Birds || type == MapBuildingType::Livestock || type == MapBuildingType::BeeHouse;
}

}  // namespace

// Any type other than Building searches the resources. The test is a generic lambda because the
// two lists hold different item classes, which both convert to MapItemBase.
template <class Param>
Ref<MapItemBase> SceneInfo::FindItem(MSpriteType type, bool (*matches)(const MapItemBase&, Param), Param param) const {
  const auto test = [matches, param](const auto& item) { return matches(*item, param); };
  if (type == MSpriteType::Building) return _allFuncItemList.search(test);
  return _allResourceList.search(test);
}

// The unique id is that of one sprite, while ID(), used by SearchItemByID, is shared by items of
// the same kind.
bool SceneInfo::SearchItemByUniqueID(const MapItemBase& item, int spriteId) {
  return item.UniqueID() == spriteId;
}

bool SceneInfo::SearchItemByID(const MapItemBase& item, int id) {
  return item.ID() == id;
}

bool SceneInfo::SearchItemByTag(const MapItemBase& item, std::string_view tag) {
  // An item without a sprite has no tag to compare and does not match.
  return item.MsInfo() && item.MsInfo()->Tag() == tag;
}

bool SceneInfo::SearchItemByTagStart(const MapItemBase& item, std::string_view tag) {
  return item.MsInfo() && item.MsInfo()->Tag().starts_with(tag);
}

// A feeder with no food left is not one to walk to.
bool SceneInfo::SearchFeederByID(const MapItemBase& item, int id) {
  return item.ID() == id && item.Valid() && item.Durability() > 0;
}

bool SceneInfo::SearchBuildingByTargetId(const MapItemBase& item, int id) {
  // The cast is needed because the test receives a MapItemBase, which has no building row.
  const auto* building = dynamic_cast<const MapItemFunc*>(&item);
  return building && building->MapBuildingData()->getDurabilityID(1) == id;
}

Ref<MapItemBase> SceneInfo::FindItemByUniqueID(int spriteId, MSpriteType type) const {
  return FindItem(type, SearchItemByUniqueID, spriteId);
}

Ref<MapItemBase> SceneInfo::FindItemByUniqueID(int spriteId) const {
  // Buildings are asked first, so a building wins if a resource has the same id.
  const Ref<MapItemBase> building = FindItemByUniqueID(spriteId, MSpriteType::Building);
  return building ? building : FindItemByUniqueID(spriteId, MSpriteType::MapRes);
}

Ref<MapItemBase> SceneInfo::FindItemById(int id, MSpriteType type) const {
  return FindItem(type, SearchItemByID, id);
}

Ref<MapItemBase> SceneInfo::FindItemByTag(std::string_view tag, MSpriteType type) const {
  // Without this check an empty tag would match the first untagged item.
  if (tag.empty()) return nullptr;
  return FindItem(type, SearchItemByTag, tag);
}

Ref<MapItemBase> SceneInfo::FindItemByTagStart(std::string_view tag, MSpriteType type) const {
  return FindItem(type, SearchItemByTagStart, tag);
}

Ref<MapItemFeeder> SceneInfo::FindFeederById(int id) const {
  // The cast applies to the first match: if that is not a feeder the result is null, and the
  // search does not go on.
  return FindItem(MSpriteType::Building, SearchFeederByID, id).As<MapItemFeeder>();
}

Ref<MapItemHunting> SceneInfo::FindHuntBuildingByTargetId(int id) const {
  return FindItem(MSpriteType::Building, SearchBuildingByTargetId, id).As<MapItemHunting>();
}

std::vector<Ref<MapItemFunc>> SceneInfo::FindBuildingByType(MapBuildingType type) const {
  // Compares the building type and not the class, so callers that need a certain class cast the
  // results and check them.
  return Select(_allFuncItemList, [type](const MapItemFunc& item) { return item.BuildingType() == type; });
}

std::vector<Ref<MapItemResource>> SceneInfo::FindResourceByTypeAndSubType(int type, int subType) const {
  return Select(_allResourceList, [=](const MapItemResource& item) {
    return static_cast<int>(item.ResourceType()) == type && item.SubType() == subType;
  });
}

int SceneInfo::GetBuildingCntById(int id) const {
  return Count(Select(_allFuncItemList, [id](const MapItemFunc& item) { return item.ID() == id; }));
}

// Counts the statues left by birds, livestock and bee houses along with the living ones: 2 birds
// and 1 statue of their kind give 3. A statue is a resource whose id is the row's
// getDurabilityID(1). For other types, or without a row, the buildings alone are counted.
int SceneInfo::GetBuildingCntBySourceID(int sourceBuildingID) const {
  const auto isFromSource = [=](const MapItemFunc& item) { return item.SourceBuildingID() == sourceBuildingID; };
  const int buildings = Count(Select(_allFuncItemList, isFromSource));

  const Ref<MapBuilding> row = StaticDataFactory::findMapBuilding(sourceBuildingID);
  if (!row || !LeavesStatue(*row)) return buildings;

  const auto isStatue = [&row](const MapItemResource& item) { return item.ID() == row->getDurabilityID(1); };
  return buildings + Count(Select(_allResourceList, isStatue));
}

// The first yard found is kept in _poultryYard, so later calls need no search. While there is
// none, each call searches again, and a yard built later is picked up. The code that removes the
// yard must clear the field.
Ref<MapItemPoultryYard> SceneInfo::PoultryYard() {
  if (!_poultryYard)
    _poultryYard = ElementOr(FindBuildingByType(MapBuildingType::PoutryYard), 0).As<MapItemPoultryYard>();
  return _poultryYard;
}

bool SceneInfo::CurIsBombing() const {
  // Bombs that are placed but not going off do not count, and a scene without bombs gives false.
  return std::ranges::any_of(FindBuildingByType<MapItemResBomb>(), [](const auto& bomb) { return bomb->Isbooming(); });
}

}  // namespace Tessel
