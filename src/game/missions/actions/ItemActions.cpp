/*
 * Counts mission progress from changes to the player's items. The classes all register for the
 * same item event. When it fires, OnEvent reads the latest change from the shared UI data module,
 * filters it by direction, item id and source, and hands the amount to AddCnt.
 * MissionActionConsume stands apart: it has no handler of its own and reads its count from the bag
 * whenever it is asked, and it can also price the items that are lacking in diamonds.
 */
#include "game/missions/actions/ItemActions.h"

#include <utility>

#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Bomb.h"
#include "game/staticdata/rows/Item.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kItemEvent = GameEvents::EVENT_UPDATE_ITEM_WITH_USEITEM;

// OnEvent takes no arguments, so the handlers read the details of the change from here.
const UIBlackboard& LastChange() {
  return GameManager::GetUIDataModule();
}

bool IsGainOf(int itemId) {
  return LastChange().IsGainItem && LastChange().UpdateItemID == itemId;
}

// The money icon is looked up only when the item lookup gives an empty text, so the id may name
// either kind.
std::string ItemOrMoneyIcon(int id) {
  const std::string icon = ItemEx::GetIconStrByID(id);
  return icon.empty() ? GameManager::GetMoneyIconStr(id) : icon;
}

}  // namespace

MissionActionHarvest::MissionActionHarvest(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {kItemEvent, Tips::Building, WayType::Crops}) {}

void MissionActionHarvest::OnEvent() {
  // The source must match exactly, while MissionActionMake and MissionActionTurn accept any source
  // that begins with their prefix.
  if (IsGainOf(DataID()) && LastChange().UpdateItemSource == ItemSource::CropGain) AddCnt(LastChange().UpdateItemCnt);
}

MissionActionCollect::MissionActionCollect(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {kItemEvent, Tips::Item, WayType::Item}) {}

void MissionActionCollect::OnEvent() {
  if (IsGainOf(DataID())) AddCnt(LastChange().UpdateItemCnt);
  CheckAreadyComplete();
}

void MissionActionCollect::CheckAreadyComplete() {
  // Other items count only through the gains seen in OnEvent, and a finished condition is left as
  // it is.
  if (IsComplete() || !ItemEx::IsMissionItem(DataID())) return;

  const int held = GameManager::GetItemCnt(DataID());
  // The count is only raised here: with 5 counted, 3 held changes nothing, while 8 held passes on
  // 8.
  if (held > CurCnt()) ChangeCurCnt(held);
}

std::string MissionActionCollect::Icon() const {
  return ItemOrMoneyIcon(DataID());
}

MissionActionMake::MissionActionMake(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {kItemEvent, Tips::Building, WayType::Item}) {}

void MissionActionMake::OnEvent() {
  if (IsGainOf(DataID()) && LastChange().UpdateItemSource.starts_with(ItemSource::Produce))
    AddCnt(LastChange().UpdateItemCnt);
}

std::string MissionActionMake::Icon() const {
  const std::string icon = ItemOrMoneyIcon(DataID());
  // The last resort treats the id as a building's, for when it has neither an item icon nor a
  // money icon.
  return icon.empty() ? MapBuildingEx::GetBuildingIcon(DataID()) : icon;
}

MissionActionTurn::MissionActionTurn(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {kItemEvent, Tips::Building, WayType::Building}) {}

void MissionActionTurn::OnEvent() {
  if (IsGainOf(DataID()) && LastChange().UpdateItemSource.starts_with(ItemSource::Exchange))
    AddCnt(LastChange().UpdateItemCnt);
}

std::string MissionActionTurn::Icon() const {
  return ItemOrMoneyIcon(DataID());
}

MissionActionUseTool::MissionActionUseTool(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {kItemEvent, Tips::Building, WayType::MainUI}) {}

void MissionActionUseTool::OnEvent() {
  const UIBlackboard& change = LastChange();
  const Ref<Bomb> bomb = StaticDataFactory::findBomb(BombEx::BombUI);
  // Counts a loss, not a gain. The item is the one that the bomb's row names, so DataID() plays no
  // part; without that row nothing is counted.
  if (bomb && !change.IsGainItem && change.UpdateItemID == bomb->getItemId() &&
      change.UpdateItemSource == ItemSource::UseBoom) {
    AddCnt(change.UpdateItemCnt);
  }
}

bool MissionActionUseTool::TryFind(bool /*findInFog*/) {
  return FindWay(WayType::MainUI, PointOutTarget::kBombButton, /*findInFog=*/true);
}

// The base is initialised before _material, so DataID() and Cnt() can be read here although
// condition has already been moved from.
MissionActionConsume::MissionActionConsume(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {kItemEvent, Tips::Item, WayType::Item}),
      _material(MakeRef<SuperItem>(MissionRewardType::Item, DataID(), Cnt())) {}

// Follows the bag in both directions, so spending the item lowers the progress.
int MissionActionConsume::CurCnt() const {
  return GameManager::GetItemCnt(DataID());
}

std::string MissionActionConsume::Icon() const {
  return ItemEx::GetIconStrByID(DataID());
}

std::string MissionActionConsume::Name() const {
  const Ref<Item> item = StaticDataFactory::findItem(DataID());
  return item ? Localization::Get(item->getName()) : "";
}

std::string MissionActionConsume::Desc() const {
  const Ref<Item> item = StaticDataFactory::findItem(DataID());
  return item ? Localization::Get(item->getDesc()) : "";
}

// Diamonds do not stand in for a building that the player lacks.
bool MissionActionConsume::CanBuy() const {
  const SceneModule& scenes = GameManager::GetSceneModule();
  // An item that is both produced and exchanged must pass both scene checks; one that is neither
  // needs only a price above 0.
  return DiamondPrice() > 0 && (!ItemEx::IsProduce(DataID()) || scenes.CanItemProduce(DataID())) &&
         (!ItemEx::IsExchange(DataID()) || scenes.CanItemExchange(DataID()));
}

int MissionActionConsume::DiamondPrice() const {
  const Ref<Item> item = StaticDataFactory::findItem(DataID());
  return item ? item->getDiamondPrice() : 0;
}

// A result of 0 does not prove that buying is allowed, since it is also the answer when CanBuy()
// fails.
int MissionActionConsume::CanBuyLackNeedDiamond() const {
  return CanBuy() ? _material->LackNeedDiamond() : 0;
}

}  // namespace Tessel
