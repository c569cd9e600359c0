/*
 * Turns one request from the developer panel into the conditions and units of a transaction. The
 * three item kinds become a list of id and count pairs, which both the condition step and the unit
 * step build anew, so the two agree only while the clicked building stays the same in between. The
 * gift and deletion kinds add no conditions; their work is done entirely in the unit step. Hint
 * texts tell the developer what a deletion has removed.
 */
#include "game/transactions/debug/TransactionGM.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/missions/BuildingMissionInfo.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Item.h"
#include "game/transactions/Transactions.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kPlayersClearedText = 370347;
constexpr int kBuildingClearedText = 370348;
constexpr int kResourceClearedText = 370349;
constexpr int kNothingClearedText = 370350;

constexpr int kPlenty = 99;
constexpr char kSource[] = "GM";

// Empty when the last clicked building is not one under repair or has no mission at present, so
// the request then adds nothing.
std::vector<Ref<SuperItem>> MaterialsOfClickedRepair() {
  const auto building = GameManager::GetUIDataModule().CurClickBuildingInfo.As<MapItemRepaireBuilding>();
  if (!building || !building->CurBuildingMission()) return {};
  return building->CurBuildingMission()->AllMetarials();
}

// An empty tag marks a main player as extra. One without sprite info is not counted as extra and
// so stays on the map.
bool IsExtraMainPlayer(const Ref<MapItemFunc>& item) {
  if (!item.As<MapItemMainPlayer>() || item->ID() != ModuleConst::MainPlayerID) return false;
  return item->MsInfo() && item->MsInfo()->Tag().empty();
}

}  // namespace

void TransactionGM::Init(GMTransactionType gmType, int id, int cnt, int type) {
  _gmType = gmType;
  _id = id;
  _cnt = cnt;
  _type = type;
}

// Only AddItem uses the count from the panel; the other two item kinds give kPlenty of each entry.
// A zero count is dropped here, so the callers see only positive or negative ones. The gift and
// deletion kinds yield an empty list.
std::vector<TransactionGM::Change> TransactionGM::ItemChanges() const {
  std::vector<Change> changes;
  if (_gmType == GMTransactionType::AddItem) {
    if (_cnt != 0) changes.push_back({_id, _cnt});
  } else if (_gmType == GMTransactionType::AddItemAll) {
    for (const Ref<Item>& row : StaticDataManager::getSheetDatas<Item>()) changes.push_back({row->getId(), kPlenty});
  } else if (_gmType == GMTransactionType::AddItemForRepair) {
    for (const Ref<SuperItem>& material : MaterialsOfClickedRepair()) changes.push_back({material->ID(), kPlenty});
  }
  return changes;
}

void TransactionGM::_initCondition() {
  for (const auto [id, cnt] : ItemChanges()) ItemHelper::ConditionAddItem(this, id, cnt, /*curValue=*/false);
}

// The sign picks the direction, and the subtracting call takes a positive amount: a count of -5
// becomes a subtraction of 5.
void TransactionGM::_initUnit() {
  for (const auto [id, cnt] : ItemChanges()) {
    if (cnt > 0) {
      ItemHelper::TransactionAddItem(this, id, cnt, kSource, /*fly=*/true, ItemFlyType::Normal);
    } else {
      ItemHelper::TransactionSubItem(this, id, -cnt, kSource);
    }
  }

  if (_gmType == GMTransactionType::AddGiftItem) {
    GiftBagModule::Get().AddGift(_type, _id, _cnt);
    AddUnit<TransactionUnitGiftBag>();
  } else if (_gmType == GMTransactionType::ClearExtraMainPlayer) {
    ClearExtraMainPlayer();
  } else if (_gmType == GMTransactionType::DelInvalidRes) {
    DelInvalidRes();
  }
}

void TransactionGM::ClearExtraMainPlayer() {
  auto players = GameManager::GetSceneModule().CurSceneInfo()->FindBuildingByType(MapBuildingType::MainPlayer);
  // Erases what is not extra, so that only the players to be deleted remain for the loop and the
  // hint's count.
  std::erase_if(players, std::not_fn(IsExtraMainPlayer));
  for (const Ref<MapItemFunc>& player : players) Delete(player);
  GameManager::ShowHint(Localization::Get(kPlayersClearedText, Count(players)));
}

// Removes one object at most. The id is looked up among the buildings first, and a map resource
// with the same id is considered only if no building has it.
void TransactionGM::DelInvalidRes() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  if (const Ref<MapItemBase> building = scene->FindItemById(_id, MSpriteType::Building)) {
    Delete(building);
    GameManager::ShowHint(Localization::Get(kBuildingClearedText));
  } else if (const Ref<MapItemBase> resource = scene->FindItemById(_id, MSpriteType::MapRes)) {
    Delete(resource);
    GameManager::ShowHint(Localization::Get(kResourceClearedText));
  } else {
    GameManager::ShowHint(Localization::Get(kNothingClearedText));
  }
}

// Adds the deletion to the transaction and marks the object invalid straight away, before the
// outcome is known.
void TransactionGM::Delete(const Ref<MapItemBase>& item) {
  MapItemHelper::TransactionAddMapItem(this, item, /*isDel=*/true);
  item->setValid(false);
}

}  // namespace Tessel
