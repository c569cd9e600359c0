/*
 * Developer commands that change what the player owns. Amounts go through Grant, which makes a
 * debug item transaction out of an id and a count, so a currency is spent by granting a negative
 * count. Filling or clearing strength, emptying the bag and the notice setting call their own
 * modules directly.
 */
#include "game/debug/GMFuncClass.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bag/BagModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/role/RoleModule.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/transactions/debug/GMTransactionType.h"

namespace Tessel {
namespace {

constexpr int kSome = 1000;
constexpr int kMillion = 1'000'000;
constexpr int kHundredMillion = 100'000'000;
constexpr int kLittleExp = 50;
constexpr int kLevelOfExp = 99'999;
constexpr int kEndlessPhy = 999'999;
constexpr int kFirstBuff = 900000;
constexpr int kSecondBuff = 900001;

// The sign of the count decides the direction: 1000 adds, -1000 takes away.
void Grant(int id, int cnt) {
  ItemHelper::GMAddItem(GMTransactionType::AddItem, id, cnt);
}

}  // namespace

void GMFuncClass::AddGold() {
  Grant(kGoldId, kSome);
}

void GMFuncClass::AddMGold() {
  Grant(kGoldId, kHundredMillion);
}

void GMFuncClass::AddDiamond() {
  Grant(kDiamondId, kSome);
}

void GMFuncClass::AddMDiamond() {
  Grant(kDiamondId, kMillion);
}

void GMFuncClass::CostDiamond() {
  Grant(kDiamondId, -kSome);
}

void GMFuncClass::CostGold() {
  Grant(kGoldId, -kSome);
}

void GMFuncClass::ClearGold() {
  // Takes away exactly the balance held at this moment: with 350 gold the count is -350, which
  // leaves 0.
  Grant(kGoldId, -GameManager::GetRoleModule().Gold());
}

void GMFuncClass::ClearDiamond() {
  Grant(kDiamondId, -GameManager::GetRoleModule().Diamond());
}

void GMFuncClass::AddExp() {
  Grant(kExpId, kLittleExp);
}

void GMFuncClass::AddItem() {
  ItemHelper::GMAddItem(GMTransactionType::AddItemAll);
}

void GMFuncClass::RepairAddItem() {
  // The repair transaction gets no id, so the building clicked last has to be a repair building;
  // for any other kind nothing is sent.
  if (!GameManager::GetUIDataModule().CurClickBuildingInfo.As<MapItemRepaireBuilding>()) return;
  ItemHelper::GMAddItem(GMTransactionType::AddItemForRepair);
}

void GMFuncClass::LevelUp() {
  // The level is not set directly. A large amount of experience is granted and the level follows
  // from it.
  Grant(kExpId, kLevelOfExp);
}

void GMFuncClass::FullPhy() {
  GameManager::FullPhy();
}

void GMFuncClass::ClearPhy() {
  GameManager::ClearPhy();
}

void GMFuncClass::ManyPhy() {
  Grant(kPhyId, kEndlessPhy);
}

void GMFuncClass::ClearBag() {
  GameManager::GetBagModule().ClearAll();
  // Sent after the bag is empty, so that item views read the new content.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_UPDATE_ITEM);
}

void GMFuncClass::OpenAppNotice() {
  // The stored flag means closed, so opening the notice stores false.
  GameManager::GetRoleModule().SetIsCloseAppNotice(false);
}

void GMFuncClass::CloseAppNotice() {
  GameManager::GetRoleModule().SetIsCloseAppNotice(true);
}

void GMFuncClass::AddBuff1() {
  Grant(kFirstBuff, 1);
}

void GMFuncClass::AddBuff2() {
  Grant(kSecondBuff, 1);
}

}  // namespace Tessel
