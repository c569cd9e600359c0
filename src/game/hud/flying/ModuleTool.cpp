/*
 * Sorts an id into one HUD target and derives from it where the icon starts, where it lands and
 * which event its arrival sends. The target is worked out afresh on each call from the static
 * data, so nothing is cached here. The state lives in UIDataModule: the positions, and the pair
 * OnlyShowAdd and AddCnt, which AfterFlyAnim fills just for the length of a broadcast.
 */
#include "game/hud/flying/ModuleTool.h"

#include "game/events/candy/CandyManager.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemEx.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Buff.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/UseItem.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Any id outside the four currencies falls back to the bag, so GetFlyTarget yields neither None
// nor MAX.
FlyTarget TargetOfCurrency(int id) {
  switch (id) {
    case kDiamondId: return FlyTarget::Diamond;
    case kGoldId: return FlyTarget::Gold;
    case kExpId: return FlyTarget::Exp;
    case kPhyId: return FlyTarget::Phy;
    default: return FlyTarget::Bag;
  }
}

// The bag type is tested first, so the candy drop item counts as Candy only when it lies in
// neither of these two bags.
FlyTarget TargetOfItem(int id, BagType bagType) {
  if (bagType == BagType::Dynamitebox) return FlyTarget::Bomb;
  if (bagType == BagType::Collection) return FlyTarget::Collect;
  return id == CandyManager::Instance().DropItemId() ? FlyTarget::Candy : FlyTarget::Bag;
}

// Returning a reference lets the getter and the setter share one mapping. Buildings and feeders
// use the same slot, so setting the start of a feeder also moves that of a market building.
// Collect and Candy fall to the default and share the slot of the bag.
Vec3& StartSlot(int id) {
  UIDataModule& data = GameManager::GetUIDataModule();
  switch (ModuleTool::GetFlyTarget(id)) {
    case FlyTarget::Exp: return data.ExpFlyStartPos;
    case FlyTarget::Phy: return data.PhyFlyStartPos;
    case FlyTarget::Gold: return data.GoldFlyStartPos;
    case FlyTarget::Diamond: return data.DiamondFlyStartPos;
    case FlyTarget::Bomb: return data.DynamitFlyStartPos;
    case FlyTarget::Market:
    case FlyTarget::Feeder: return data.MarketFlyStartPos;
    default: return data.ItemFlyStartPos;
  }
}

// Currencies are announced by the currency's own id, so a use item that yields gold is sent as
// kGoldId and not as itself. The other events carry the id that flew. Collect has no event and
// ends in the default.
void BroadcastArrival(int id) {
  DataDispatcher& events = TesselGame::GetDataDispatcher();
  switch (ModuleTool::GetFlyTarget(id)) {
    case FlyTarget::Exp: return events.BroadcastData(GameEvents::EVENT_AFTER_FLYMONEY, kExpId);
    case FlyTarget::Phy: return events.BroadcastData(GameEvents::EVENT_AFTER_FLYMONEY, kPhyId);
    case FlyTarget::Gold: return events.BroadcastData(GameEvents::EVENT_AFTER_FLYMONEY, kGoldId);
    case FlyTarget::Diamond: return events.BroadcastData(GameEvents::EVENT_AFTER_FLYMONEY, kDiamondId);
    case FlyTarget::Bag: return events.BroadcastData(GameEvents::EVENT_AFTER_FLYITEM, id);
    case FlyTarget::Bomb: return events.BroadcastData(GameEvents::EVENT_AFTER_FLYDYNAMIT, id);
    case FlyTarget::Market: return events.BroadcastData(GameEvents::EVENT_AFTER_FLYMARKET, id);
    case FlyTarget::Feeder: return events.BroadcastData(GameEvents::EVENT_AFTER_FLY_FEEDER, id);
    case FlyTarget::Candy: return events.BroadcastData(GameEvents::EVENT_AFTER_FLY_CANDY, id);
    default: return;
  }
}

}  // namespace

// The order decides for an id found in several tables. A use item goes where its outcome goes: one
// that yields kPhyId flies to Phy, and one whose outcome is no currency flies to the bag, even if
// it also has an Item row.
FlyTarget ModuleTool::GetFlyTarget(int id) {
  if (GameManager::IsMoney(id)) return TargetOfCurrency(id);
  if (const Ref<UseItem> useItem = StaticDataFactory::findUseItem(id)) return TargetOfCurrency(useItem->getOutcomeId());
  if (const Ref<MapBuilding> building = StaticDataFactory::findMapBuilding(id)) {
    const bool isFeeder = building->getFuncType() == static_cast<int>(MapBuildingType::Feeder);
    return isFeeder ? FlyTarget::Feeder : FlyTarget::Market;
  }
  if (const Ref<Item> item = StaticDataFactory::findItem(id)) {
    return TargetOfItem(id, static_cast<BagType>(item->getBagType()));
  }
  // Ids without a row in these tables, such as buffs, usually end in the bag through the default
  // of TargetOfCurrency.
  return TargetOfCurrency(id);
}

Vec3 ModuleTool::GetFlyTargetPos(int id) {
  const UIDataModule& data = GameManager::GetUIDataModule();
  switch (GetFlyTarget(id)) {
    case FlyTarget::Exp: return data.ExpPos;
    case FlyTarget::Phy: return data.PhyPos;
    case FlyTarget::Gold: return data.GoldPos;
    case FlyTarget::Diamond: return data.DiamondPos;
    case FlyTarget::Bag: return data.BagPos;
    case FlyTarget::Bomb: return data.BoomPos;
    case FlyTarget::Market: return data.MarketPos;
    case FlyTarget::Feeder: return data.AnimalHomePos;
    case FlyTarget::Candy: return data.CanyPos;
    case FlyTarget::Collect: return GameManager::GetSceneModule().GetCollectionHousePos();
    default: return {};
  }
}

Vec3 ModuleTool::GetFlyStartPos(int id) {
  return StartSlot(id);
}

void ModuleTool::SetFlyStartPos(int id, Vec3 startPos) {
  StartSlot(id) = startPos;
}

// Buildings are looked up before the id is compared with BuffStartID. Below that bound an id
// without an Item row is taken for a currency; from it upwards it is taken for a buff, and an
// unknown buff gives an empty path.
std::string ModuleTool::GetIcon(int id) {
  if (StaticDataFactory::findMapBuilding(id)) return MapBuildingEx::GetBuildingIcon(id);
  if (id < ModuleConst::BuffStartID) {
    return StaticDataFactory::findItem(id) ? ItemEx::GetIconStrByID(id) : GameManager::GetMoneyIconStr(id);
  }
  const Ref<Buff> buff = StaticDataFactory::findBuff(id);
  return buff ? IconEx::GetIconPathByIconId(buff->getIcon()) : "";
}

void ModuleTool::AfterFlyAnim(int id, bool onlyShowAdd, int addCnt) {
  UIDataModule& data = GameManager::GetUIDataModule();
  if (onlyShowAdd) {
    const Ref<UseItem> useItem = StaticDataFactory::findUseItem(id);
    data.OnlyShowAdd = true;
    // A use item is counted in units of its outcome: 3 items whose row says 50 make AddCnt 150.
    data.AddCnt = useItem ? addCnt * useItem->getCnt() : addCnt;
  }
  // The two fields must be filled before this call and cleared after it, or a later arrival that
  // shows the whole balance would still run up by the old amount.
  BroadcastArrival(id);
  data.OnlyShowAdd = false;
  data.AddCnt = 0;
}

}  // namespace Tessel
