/*
 * Finds how an entry looks and where it flies on its way to the HUD. Icon, names and description
 * resolve the entry to an item, building or resource row, with 0 standing for no row. The flight
 * methods share RouteOf, which picks a start field and a target from the UI module, testing for a
 * currency first, then the bag type, then the kind. SetFlyStartPos writes the start into that
 * shared module, FlyTargetPos reads the target, and AfterFlyAnim broadcasts the event for what has
 * landed.
 */
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/MapResourceEx.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/UseItem.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

bool IsMapObject(const SuperItem& entry, MSpriteType type) {
  return entry.RewardType() == MissionRewardType::MapRes && entry.ID() == static_cast<int>(type);
}

// These two are the row that the entry is shown by, or 0.
int BuildingOf(const SuperItem& entry) {
  if (entry.RewardType() == MissionRewardType::Feeder) return entry.ID();
  // For a map object the id only tells buildings from resources and the count names the row, so a
  // building entry with count 310 is shown as building 310, not as 310 buildings.
  return IsMapObject(entry, MSpriteType::Building) ? entry.Cnt() : 0;
}

int ResourceOf(const SuperItem& entry) {
  if (entry.RewardType() == MissionRewardType::ResourceDrop) return entry.ID();
  return IsMapObject(entry, MSpriteType::MapRes) ? entry.Cnt() : 0;
}

// The currency that the entry is, or turns into.
std::optional<int> MoneyOf(const SuperItem& entry) {
  if (entry.RewardType() == MissionRewardType::Money) return entry.ID();
  if (entry.RewardType() != MissionRewardType::Item) return std::nullopt;

  const Ref<UseItem> use = StaticDataFactory::findUseItem(entry.ID());
  // Passes on the outcome id of the UseItem row without checking that it is a currency; MoneyRoute
  // sorts that out.
  return use ? std::optional(use->getOutcomeId()) : std::nullopt;
}

BagType BagOf(const Ref<Item>& row) {
  return row ? static_cast<BagType>(row->getBagType()) : BagType::None;
}

// The start points at a field of the UI module, so that the caller can write to it. It is null
// where the entry has no start to record.
struct Route {
  Vec3* start = nullptr;
  Vec3 target;
};

// Diamonds fly only as themselves, not as the outcome of an item.
Route MoneyRoute(const SuperItem& entry, int moneyId) {
  UIDataModule& ui = GameManager::GetUIDataModule();
  if (moneyId == kDiamondId && entry.RewardType() != MissionRewardType::Money) return {};

  switch (moneyId) {
    case kDiamondId: return {&ui.DiamondFlyStartPos, ui.DiamondPos};
    case kGoldId: return {&ui.GoldFlyStartPos, ui.GoldPos};
    case kExpId: return {&ui.ExpFlyStartPos, ui.ExpPos};
    case kPhyId: return {&ui.PhyFlyStartPos, ui.PhyPos};
    // Any other id ends here with an empty route, and RouteOf does not fall back to the bag.
    default: return {};
  }
}

Route RouteOf(const SuperItem& entry, BagType bagType) {
  // Comes before the bag and kind checks, so an item that turns into gold flies to the gold
  // counter instead of the bag.
  if (const std::optional<int> moneyId = MoneyOf(entry)) return MoneyRoute(entry, *moneyId);

  UIDataModule& ui = GameManager::GetUIDataModule();
  if (bagType == BagType::Dynamitebox) return {&ui.DynamitFlyStartPos, ui.BoomPos};
  if (bagType == BagType::Collection)
    return {&ui.ItemFlyStartPos, GameManager::GetSceneModule().GetCollectionHousePos()};

  switch (entry.RewardType()) {
    case MissionRewardType::Item: return {&ui.ItemFlyStartPos, ui.BagPos};
    // A resource drop records a start but has no target of its own, while a map object below has a
    // target but no start.
    case MissionRewardType::ResourceDrop: return {&ui.ItemFlyStartPos, {}};
    case MissionRewardType::MapRes: return {nullptr, ui.BagPos};
    case MissionRewardType::Feeder: return {&ui.MarketFlyStartPos, ui.AnimalHomePos};
    default: return {};
  }
}

}  // namespace

std::string SuperItem::Icon() const {
  if (_type == MissionRewardType::Item) return ItemEx::GetIconStrByID(_id);
  if (_type == MissionRewardType::Money) return GameManager::GetMoneyIconStr(_id);
  if (const int building = BuildingOf(*this)) return MapBuildingEx::GetBuildingIcon(building);
  // Whatever matched nothing above arrives here as resource 0, as a Crop or Progress entry does.
  return MapResourceEx::GetIcon(ResourceOf(*this));
}

std::string SuperItem::Name() const {
  if (const Ref<Item> row = ItemRow()) return Localization::Get(row->getName());
  if (const int building = BuildingOf(*this)) return MapBuildingEx::GetBuildingName(building);
  return MapResourceEx::GetName(ResourceOf(*this));
}

int SuperItem::NameID() const {
  if (const Ref<Item> row = ItemRow()) return row->getName();
  if (const Ref<MapBuilding> row = StaticDataFactory::findMapBuilding(BuildingOf(*this))) return row->getName();

  const Ref<MapResource> row = StaticDataFactory::findMapResource(ResourceOf(*this));
  return row ? row->getName() : 0;
}

std::string SuperItem::Desc() const {
  if (const Ref<Item> row = ItemRow()) return Localization::Get(row->getDesc());
  // Tests for a map object instead of calling BuildingOf, so a Feeder, which takes its icon and
  // name from a building, goes on to resource 0 here.
  if (IsMapObject(*this, MSpriteType::Building)) return MapBuildingEx::GetBuildingDesc(_cnt);
  return MapResourceEx::GetDesc(ResourceOf(*this));
}

// Entries with the same route share one start field, so the last call before a flight begins
// decides where it starts.
void SuperItem::SetFlyStartPos(Vec3 startPos) const {
  if (Vec3* start = RouteOf(*this, BagOf(ItemRow())).start) *start = startPos;
}

Vec3 SuperItem::FlyTargetPos() const {
  return RouteOf(*this, BagOf(ItemRow())).target;
}

void SuperItem::AfterFlyAnim() const {
  DataDispatcher& events = TesselGame::GetDataDispatcher();
  // Sends the currency's id, not the item's. This goes by MoneyOf and not by the route, so an item
  // that turns into diamonds is reported here although MoneyRoute gives it no flight.
  if (const std::optional<int> moneyId = MoneyOf(*this))
    return events.BroadcastData(GameEvents::EVENT_AFTER_FLYMONEY, *moneyId);

  const BagType bagType = BagOf(ItemRow());
  // Collection items and the kinds that are neither item nor currency send no event.
  if (_type != MissionRewardType::Item || bagType == BagType::Collection) return;

  const bool isBomb = bagType == BagType::Dynamitebox;
  events.BroadcastData(isBomb ? GameEvents::EVENT_AFTER_FLYDYNAMIT : GameEvents::EVENT_AFTER_FLYITEM, _id);
}

}  // namespace Tessel
