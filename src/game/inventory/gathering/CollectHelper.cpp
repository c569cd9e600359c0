/*
 * Runs a gathering action from the strength check to the flying icons. A clear starts in
 * PrepareCollect, which stores its amounts on the resource and sends a transaction; AfterCollect
 * looks the resource up again by id and, once the character's animation is over too, lowers the
 * durability and shows the drops. Boxes and bombs likewise pair a method that sends with one that
 * takes the answer. The class keeps no state of its own: for a clear, LastCollectDur, LastUsePhy
 * and IsCollecting on the resource link the two halves.
 */
#include "game/inventory/gathering/CollectHelper.h"

#include "engine/scene/Node.h"
#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/events/candy/CandyManager.h"
#include "game/events/partner/PartnerManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/flying/ItemFlyTaskNewNew.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/inventory/bombs/MapItemResBomb.h"
#include "game/inventory/buffs/BuffModule.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/role/RoleModule.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/mapitems/boxes/MapItemBoxResource.h"
#include "game/missions/tutorial/NewHandInfo.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/transactions/gathering/BombTransactions.h"
#include "game/transactions/gathering/CollectTransactions.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr uint8_t kPhyShop = 1;
constexpr int kPhyForOneCandy = 5;

constexpr int kIconsInGroup = 10;
constexpr int kFirstFlightDelay = 400;  // Milliseconds.
constexpr int kFlightGap = 200;

// Callers hold an id across a transaction, not a reference, so the item may have left the scene by
// now and the result has to be tested for null.
template <class T>
Ref<T> FindItem(int uid, MSpriteType type) {
  return GameManager::GetSceneModule().CurSceneInfo()->FindItemByUniqueID(uid, type).As<T>();
}

bool IsGatheringTaught() {
  return NewHandManager::CurStep() == NewHandID::CLEAR_1 || NewHandManager::CurStep() == NewHandID::CLEAR_2;
}

bool IsCandyJarFilling() {
  CandyManager& jar = CandyManager::Instance();
  return jar.EntranceBtnVisible() && !jar.IsEnough() && jar.LimitCountAvailable();
}

// The two numbers are in different units: cleared is durability, spent is physical strength.
struct Effort {
  int cleared = 0;
  int spent = 0;
};

Effort EffortFor(const MapItemNormalResource& resource, int phy) {
  // CheckPhy lets a player without strength through only in the tutorial steps, and there the
  // whole resource is cleared for free.
  if (phy < 1) return {.cleared = resource.Durability(), .spent = 0};
  // With a NeedPhy of 8 and a strength of 3, all 3 are spent and only the durability they pay for
  // is cleared; from 8 upwards exactly 8 are spent and nothing is left.
  if (phy < resource.NeedPhy()) return {.cleared = GameManager::GetCanCleanDur(phy), .spent = phy};
  return {.cleared = resource.Durability(), .spent = resource.NeedPhy()};
}

void ReportSpentPhy(int spent) {
  PartnerManager::Instance().UpdateConsumePhy(spent);
  DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::PhyConsume, spent);
  if (IsCandyJarFilling()) CandyManager::Instance().UpdateConsumePhy(spent);
}

// The candies are only shown: the jar counts the strength itself.
std::vector<DropItem> DropsToShow(MapItemNormalResource& resource) {
  std::vector<DropItem> drops = resource.BaseDropList();
  if (IsCandyJarFilling() && resource.LastUsePhy() > 0) {
    // A strength of 12 shows 12 / 5 = 2 candies, and 3 still shows 1, because the division alone
    // would give none.
    const int candies = std::max(resource.LastUsePhy() / kPhyForOneCandy, 1);
    drops.insert(drops.end(), candies, DropItem(CandyManager::Instance().DropItemId(), 1));
  }

  const int cleared = resource.LastCollectDur();
  // The durability has been lowered by now, so adding the cleared part back gives what the
  // resource had before the action: 6 left after clearing 4 makes a share of 4 out of 10.
  return resource.ShareOf(std::move(drops), cleared, resource.Durability() + cleared);
}

void FlyInGroups(const std::vector<int>& icons, Vec3 start) {
  int delay = kFirstFlightDelay;
  // With 23 icons the tasks carry 10, 10 and 3 and start after 400, 600 and 800 milliseconds; an
  // empty list adds no task.
  for (int first = 0; first < Count(icons); first += kIconsInGroup) {
    const std::vector<int> ids(icons.begin() + first, icons.begin() + std::min(first + kIconsInGroup, Count(icons)));
    const auto task = MakeRef<ItemFlyTaskNewNew>();
    task->Init(delay, MapItemUtils::FlyRoot().Get(), start, GameManager::GetUIDataModule().BagPos, ids,
               std::vector<int>(ids.size(), 1), nullptr);
    TesselGame::TaskManager().AddDataTask(task);
    delay += kFlightGap;
  }
}

void TraceClear(const MapItemNormalResource& resource, const std::vector<DropItem>& drops) {
  std::string list;
  // Ids and counts alternate and the last comma stays, so two drops read 12,3,40,1, between the
  // braces.
  for (const DropItem& drop : drops) list += Format("{0},{1},", drop.ItemId(), drop.Count());

  BI::Instance().TraceEvent(BIEvent::kEnergyreduce, BI::MapInfo({{"source_id", resource.ID()},
                                                                 {"energy_amount", resource.LastUsePhy()},
                                                                 {"drop_id", "{" + list + "}"}}));
}

}  // namespace

bool CollectHelper::CheckPhy(std::string_view from) {
  if (GameManager::GetRoleModule().Phy() > 0 || IsGatheringTaught()) return true;

  GameManager::OpenResShopPanel(kPhyShop, from);
  return false;
}

bool CollectHelper::PrepareCollect(const Ref<MapItemNormalResource>& mr) {
  // IsCollecting is tested before the strength, so a second call during a running action cannot
  // open the shop panel.
  if (!mr || mr->IsCollecting || !CheckPhy("准备清理")) return false;

  const int phy = GameManager::GetRoleModule().Phy();
  Effort effort = EffortFor(*mr, phy);
  // A partner's help waives the price but not the limit: the cleared durability stays as worked
  // out from the player's own strength.
  if (PartnerManager::Instance().CheckAssistansResult()) effort.spent = 0;
  ReportSpentPhy(effort.spent);

  // These have to be in place before the send, since AfterCollect can run inside it and reads the
  // cleared amount back from the resource.
  mr->SetLastCollectDur(effort.cleared);
  mr->SetLastUsePhy(effort.spent);
  mr->IsCollecting = true;
  GameAnalysisUtils::Analysis_ClearRes(mr->ID(), effort.spent, effort.cleared, mr->Durability() - effort.cleared);
  SendTransaction<TransactionCollect>(mr, phy, effort.spent, effort.cleared);
  return true;
}

void CollectHelper::AfterCollect(bool success, int uid, MSpriteType type) {
  const auto resource = FindItem<MapItemNormalResource>(uid, type);
  if (!resource) return;
  if (!success) return resource->ResetCollectState();

  // The scene is told when the transaction succeeds, even if the animation is still running and
  // the durability has not changed yet.
  GameManager::GetSceneModule().CurSceneInfo()->AfterCollect(*resource);
  resource->SetTransactionOver(true);
  if (!resource->CollectAnimOver()) return;

  // Has to come before FlyDropItem, whose share is worked out from the lowered durability.
  resource->SubDurability(resource->LastCollectDur());
  FlyDropItem(resource, /*log=*/true, /*showSoundAndEffect=*/true);
  // Both flags are cleared so that the next action on a partly cleared resource waits for both
  // halves again.
  resource->SetTransactionOver(false);
  resource->SetCollectAnimOver(false);
}

void CollectHelper::FlyDropItem(const Ref<MapItemNormalResource>& mr, bool log, bool showSoundAndEffect) {
  if (showSoundAndEffect) mr->GetDropItem();

  const std::vector<DropItem> drops = DropsToShow(*mr);
  if (drops.empty()) return;

  std::vector<int> icons;
  for (const DropItem& drop : drops) {
    // Ids from BuffStartID up are shown as buffs and get no icon. Other items get one icon for
    // each unit, so a count of 3 adds the id three times.
    if (drop.ItemId() >= ModuleConst::BuffStartID) {
      GameManager::GetBuffModule().ShowBuff(drop.ItemId());
    } else if (drop.Count() > 0) {
      icons.insert(icons.end(), drop.Count(), drop.ItemId());
    }
  }

  FlyInGroups(icons, MapUtils::MapWorldPos2UIWorldPos(mr->BottomPos()));
  // A clear without drops has returned above, so it is not traced even when log is set.
  if (log) TraceClear(*mr, drops);
}

std::string CollectHelper::GetDigSaveContent(int spriteID, int cost, int left) {
  // The doubled braces stand for literal ones: 7, 3 and 2 give {"a":1,"s":7,"v1":3,"v2":2}.
  return Format(R"({{"a":1,"s":{0},"v1":{1},"v2":{2}}})", spriteID, cost, left);
}

void CollectHelper::GetBoxReward(const Ref<MapItemBoxResource>& box) {
  box->IsCollecting = true;
  SendTransaction<TransactionGetBoxReward>(box);
}

void CollectHelper::AfterOpenBox(bool success, int uid, MSpriteType type) {
  const auto box = FindItem<MapItemBoxResource>(uid, type);
  if (!box) return;
  if (!success) return box->ResetBoxState();

  box->SetTransactionOver(true);
  // The box starts to disappear here only if its animation has ended; the items fly in either
  // case.
  if (box->BoxAnimOver()) box->ShowDisapperAnim();
  FlyBoxItem(box);
}

void CollectHelper::FlyBoxItem(const Ref<MapItemBoxResource>& box) {
  const Vec3 start = MapUtils::MapWorldPos2UIWorldPos(box->BottomPos());
  // The delay runs on across the entries, with one icon to a task: counts of 2 and 1 start after
  // 400, 600 and 800 milliseconds.
  int delay = kFirstFlightDelay;
  for (const DropItem& drop : box->BaseDropList()) {
    const int id = drop.ItemId();
    if (id >= ModuleConst::BuffStartID) continue;

    for (int i = 0; i < drop.Count(); ++i) {
      const auto task = MakeRef<ItemFlyTaskNewNew>();
      task->Init(delay, MapItemUtils::FlyRoot().Get(), start, ModuleTool::GetFlyTargetPos(id), id, /*cnt=*/1, nullptr);
      task->SetSoundID(box->MapResourceData()->getDropSound());
      TesselGame::TaskManager().AddDataTask(task);
      delay += kFlightGap;
    }
  }
}

void CollectHelper::Bomb(const BombTargets& currSceleDict, bool fly, bool isMapBomb, int bombUID,
                         const Ref<MapItemBase>& delBomb, int costID, int costNum) {
  SendTransaction<TransactionBomb>(currSceleDict, fly, isMapBomb, bombUID, delBomb, costID, costNum);
}

void CollectHelper::AfterBomb(bool success, int totalPhy, int bombUID, bool fly, bool isMapBomb,
                              const std::vector<Ref<MapItemNormalResource>>& mnrList) {
  // Only a map bomb is looked up by bombUID; for the other kind the world takes the result and the
  // id is not used.
  if (!isMapBomb) return GameWorld::GetIns().AfterBomb(success, totalPhy, fly, mnrList);

  if (const auto bomb = FindItem<MapItemResBomb>(bombUID, MSpriteType::Building)) {
    bomb->AfterBomb(success, totalPhy, fly, mnrList);
  }
}

void CollectHelper::ClearBlasted(bool success, bool fly, const std::vector<Ref<MapItemNormalResource>>& mnrList) {
  for (const Ref<MapItemNormalResource>& resource : mnrList) {
    if (!resource) continue;
    if (!success || resource->LastCollectDur() < 1) {
      resource->ResetCollectState();
      continue;
    }
    // The durability goes down first, as in AfterCollect, because the share of the drops is based
    // on what is left. It goes down even when nothing is to fly.
    resource->SubDurability(resource->LastCollectDur());
    if (fly) FlyDropItem(resource, /*log=*/false, /*showSoundAndEffect=*/false);
  }
}

}  // namespace Tessel
