/*
 * Builds lookup tables from the MapBuilding sheet and answers queries from them. InitBuildingData
 * fills `buildings` with stages, animal homes and companions, and InitProduceSource fills
 * `sources` with the buildings that yield each item. Each clears its own table first, so it can
 * run again after the sheet changes. The cells of homes are the exception to the sheet data: map
 * items report them while the game runs, and a new InitBuildingData drops those of the animal
 * homes. Names, icons and function types are read straight from the row instead.
 */
#include "game/mapitems/buildings/MapBuildingEx.h"

#include "game/framework/log/Debug.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/GridIndex.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/BuildingSlot.h"
#include "game/staticdata/rows/Drop.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/Market.h"
#include "game/staticdata/rows/Recipe.h"

namespace Tessel {
namespace {

// The function type column may hold a group part in multiples of this step, and GetRealFuncType
// takes it off.
constexpr int kGroupStep = 10000;
// Where a reward's three numbers (kind, id, count) hold the last two.
constexpr int kRewardId = 1;
constexpr int kRewardCount = 2;

using IdMap = std::unordered_map<int, int>;
using SourceMap = std::unordered_map<int, std::vector<int>>;

// The part of the index that is keyed by building. `homeOfAnimal` and `animalOfHome` are inverses,
// so they have to be written together, as AddAnimalHome does.
struct BuildingIndex {
  IdMap sourceOfStage;
  IdMap homeOfFeed;
  IdMap feedOfHome;
  IdMap homeOfAnimal;
  IdMap animalOfHome;
  // Keyed by the animal, not by the home, and filled by UpdateAnimalHomePos rather than from the
  // sheet.
  std::unordered_map<int, GridIndex> homeCellOfAnimal;
  int partnerHomeId = 0;
  std::vector<int> partners;
  std::optional<GridIndex> partnerHomeCell;
};

// Each map goes from an item id to the ids of the buildings that yield it, split by the way they
// do so.
struct SourceIndex {
  SourceMap produce;
  SourceMap drop;
  SourceMap exchange;
};

BuildingIndex buildings;
SourceIndex sources;

// Links a home, its animal and its feed. The home's durability column holds the animal's building
// id, and the feed comes from the animal's recipe group, which is why the recipes must be indexed
// first.
void AddAnimalHome(const MapBuilding& home) {
  const int homeId = home.getId();
  const int animalId = home.getDurability();
  const Ref<MapBuilding> animal = StaticDataFactory::findMapBuilding(animalId);
  if (!animal) return Debug::LogError(Format("Animal home {0} names the missing building {1}", homeId, animalId));

  const int feedId = RecipeEx::GetAnimalFeedIdByGroup(animal->getRecipeGroup());
  // Checked before the first write, so a rejected home leaves no half of a link behind and the
  // earlier home keeps its entries. A feed id of 0 is no clash, so several animals may go without
  // feed.
  if (buildings.homeOfAnimal.contains(animalId) || (feedId > 0 && buildings.homeOfFeed.contains(feedId))) {
    return Debug::LogError(Format("Animal home {0} shares its animal or its feed with another home", homeId));
  }
  buildings.homeOfFeed[feedId] = homeId;
  buildings.feedOfHome[homeId] = feedId;
  buildings.homeOfAnimal[animalId] = homeId;
  buildings.animalOfHome[homeId] = animalId;
}

// The slot's product is a reward of kind, id and count. A product of {1, 205, 3} lists this
// building under item 205, while {1, 205, 0} adds nothing because the count must be above 0.
void AddExchangeSource(const MapBuilding& row) {
  const auto slot = StaticDataFactory::findBuildingSlot(row.getSlotID());
  if (!slot) return;

  const int itemId = ElementOr(slot->getProduct(), kRewardId);
  if (itemId > 0 && ElementOr(slot->getProduct(), kRewardCount) > 0) sources.exchange[itemId].push_back(row.getId());
}

// For the click reward buildings the durability column holds a drop id. The building is listed for
// each positive item id the drop can give, whatever its odds.
void AddDropSource(const MapBuilding& row) {
  const auto drop = StaticDataFactory::findDrop(row.getDurability());
  if (!drop) return;

  for (const int itemId : drop->getIDs()) {
    if (itemId > 0) sources.drop[itemId].push_back(row.getId());
  }
}

// Goes through the recipes of the building's group and counts just the first product of each. Two
// recipes with the same first product list the building twice.
void AddProduceSource(const MapBuilding& row) {
  const int group = row.getRecipeGroup();
  for (int i = 0; i < RecipeEx::GetRecipeCntByGroup(group); ++i) {
    const Ref<RecipePlus> recipe = RecipeEx::GetRecipeByGroupAndIndex(group, i);
    const Ref<SuperItem> product = recipe ? recipe->GetProduct(0) : nullptr;
    if (product && product->ID() > 0) sources.produce[product->ID()].push_back(row.getId());
  }
}

}  // namespace

void MapBuildingEx::InitBuildingData() {
  // Cleared before the empty check, so a sheet without rows leaves an empty index and not the
  // previous one.
  buildings = {};
  const auto rows = StaticDataManager::getSheetDatas<MapBuilding>();
  if (rows.empty()) return BombEx::HintTips("MapBuilding");

  for (const Ref<MapBuilding>& row : rows) {
    // Maps each stage to the row that lists it. If two rows list the same stage, the later row
    // wins.
    for (const int stageId : row->getStageIDs()) buildings.sourceOfStage[stageId] = row->getId();

    const auto type = static_cast<MapBuildingType>(row->getFuncType());
    if (type == MapBuildingType::AnimalHome) AddAnimalHome(*row);
    if (type == MapBuildingType::PartnerHome) buildings.partnerHomeId = row->getId();
    if (type == MapBuildingType::PartnerAnimal) buildings.partners.push_back(row->getId());
  }
  buildings.partnerHomeCell = GridIndex::Zero;
}

// The function type decides which column describes the building's yield: the slot for InstantGear,
// the drop for the click rewards, and the recipe group for the types that have no case of their
// own. Gift buildings are left out of the sources.
void MapBuildingEx::InitProduceSource() {
  sources = {};
  for (const Ref<MapBuilding>& row : StaticDataManager::getSheetDatas<MapBuilding>()) {
    switch (static_cast<MapBuildingType>(row->getFuncType())) {
      case MapBuildingType::InstantGear: AddExchangeSource(*row); break;
      case MapBuildingType::ClickGetReward:
      case MapBuildingType::ClickGetRewardAndChange: AddDropSource(*row); break;
      case MapBuildingType::GiftBuilding: break;
      default: AddProduceSource(*row);
    }
  }
}

// An id that no row lists as a stage comes back unchanged, so callers need not check whether a
// building has stages.
int MapBuildingEx::GetSourceBuildingIDByBuildingID(int buildingID) {
  return ValueOr(buildings.sourceOfStage, buildingID, buildingID);
}

Ref<MapBuilding> MapBuildingEx::GetSourceBuildingByBuildingID(int buildingID) {
  return StaticDataFactory::findMapBuilding(GetSourceBuildingIDByBuildingID(buildingID));
}

// The position in the source's stage list, counted from 1. With stages 11, 12 and 13, building 12
// has index 1 and so state 2. The floor of 1 covers a building that is missing from the list.
int MapBuildingEx::GetCurStateByBuildingID(int buildingID) {
  const Ref<MapBuilding> source = GetSourceBuildingByBuildingID(buildingID);
  return source ? std::max(IndexOf(source->getStageIDs(), buildingID) + 1, 1) : 1;
}

// One less than the number of stage ids, but at least 1: three ids give 2, and one id or none
// gives 1.
int MapBuildingEx::GetTotalStateByBuildingID(int buildingID) {
  const Ref<MapBuilding> source = GetSourceBuildingByBuildingID(buildingID);
  return source ? std::max(source->getStageIDsCount() - 1, 1) : 1;
}

// Markets are looked up by the source building's id, so all stages of a building share one market
// row.
Ref<Market> MapBuildingEx::GetMarketByBuildingID(int buildingID) {
  return StaticDataFactory::findMarket(GetSourceBuildingIDByBuildingID(buildingID));
}

int MapBuildingEx::GetFeederIdByBuildingId(int buildingId) {
  return ValueOr(buildings.feedOfHome, buildingId);
}

int MapBuildingEx::GetBuildingIdByFeeder(int feederId) {
  return ValueOr(buildings.homeOfFeed, feederId);
}

int MapBuildingEx::GetBuildingIdByAnimal(int animalId) {
  return ValueOr(buildings.homeOfAnimal, animalId);
}

// Ignores a building that is not an indexed animal home, including one that AddAnimalHome
// rejected. InitBuildingData must have run before, or the cell is lost.
void MapBuildingEx::UpdateAnimalHomePos(int buildingId, int row, int col) {
  const auto home = buildings.animalOfHome.find(buildingId);
  if (home != buildings.animalOfHome.end()) buildings.homeCellOfAnimal[home->second] = {row, col};
}

// `pos` is overwritten even when the answer is false, so a caller must test the result and not
// rely on the value it passed in.
bool MapBuildingEx::GetAnimalHomePos(int animalId, GridIndex& pos) {
  pos = ValueOr(buildings.homeCellOfAnimal, animalId);
  return buildings.homeCellOfAnimal.contains(animalId);
}

int MapBuildingEx::GetPartnerHomeId() {
  return buildings.partnerHomeId;
}

// All companions have the same home, so being in the list is enough to know the answer.
int MapBuildingEx::GetHomeByPartnerAnimalId(int animalId) {
  return Contains(buildings.partners, animalId) ? buildings.partnerHomeId : 0;
}

void MapBuildingEx::UpdatePartnerAnimalHomePos(int buildingId, int row, int col) {
  if (buildingId == buildings.partnerHomeId) buildings.partnerHomeCell = {row, col};
}

bool MapBuildingEx::GetPartnerHomePos(GridIndex& pos) {
  pos = buildings.partnerHomeCell.value_or(GridIndex::Zero);
  return buildings.partnerHomeCell.has_value();
}

std::vector<int> MapBuildingEx::GetItemProduceSource(int itemID) {
  return ValueOr(sources.produce, itemID);
}

std::vector<int> MapBuildingEx::GetItemDropSource(int itemID) {
  return ValueOr(sources.drop, itemID);
}

std::vector<int> MapBuildingEx::GetItemExchangeSource(int itemID) {
  return ValueOr(sources.exchange, itemID);
}

std::string MapBuildingEx::GetBuildingName(int bId) {
  const Ref<MapBuilding> row = StaticDataFactory::findMapBuilding(bId);
  return row ? Localization::Get(row->getName()) : "";
}

std::string MapBuildingEx::GetBuildingDesc(int bId) {
  const Ref<MapBuilding> row = StaticDataFactory::findMapBuilding(bId);
  return row ? Localization::Get(row->getDesc()) : "";
}

std::string MapBuildingEx::GetBuildingIcon(int bId) {
  const Ref<MapBuilding> row = StaticDataFactory::findMapBuilding(bId);
  return row ? IconEx::GetIconPathByIconId(row->getPic()) : "";
}

// Takes the remainder when the column is above the step: 20003 gives 3, while 7 stays 7. A missing
// row counts as type 0.
MapBuildingType MapBuildingEx::GetRealFuncType(int bId) {
  const Ref<MapBuilding> row = StaticDataFactory::findMapBuilding(bId);
  const int type = row ? row->getFuncType() : 0;
  return static_cast<MapBuildingType>(type > kGroupStep ? type % kGroupStep : type);
}

bool MapBuildingEx::IsUnCompleteBuilding(MapBuildingType bType) {
  return bType == MapBuildingType::Build || bType == MapBuildingType::Apply || bType == MapBuildingType::Repair;
}

}  // namespace Tessel
