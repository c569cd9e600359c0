#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MapItemAnimal;
class MapItemBase;
class MapItemDataBase;
class MapItemExchangeMachine;
class MapItemFeeder;
class MapItemFunc;
class MapItemGiftBuilding;
class MapItemHunting;
class MapItemPlant;
class MapItemProduceMachine;
class MapItemRepaireBuilding;
class MapItemShip;
class MapItemShopMan;
class MapShopManInfo;
class RecipePlus;
class SuperItem;
class TransactionBase;

// How the changes of map items reach the save. A record is exported when its transaction is queued.
class MapItemHelper {
 public:
  using ItemCounts = OrderedMap<int, int>;

  // Building blocks for transactions. Each ignores a null transaction or item.

  static void ConditionDelMapItem(TransactionBase* tran, const Ref<MapItemBase>& mb);
  static void ConditionAddMapItem(TransactionBase* tran, const Ref<MapItemBase>& mb);
  // For an item that does not exist yet.
  static void ConditionAddMapItem(TransactionBase* tran, int uid, int id);
  static void ConditionUpdateMapItem(TransactionBase* tran, const Ref<MapItemBase>& mb);
  // A temporary main player is never saved.
  static void TransactionAddMapItem(TransactionBase* tran, const Ref<MapItemBase>& mb, bool isDel);
  static void TransactionAddMapItemCreator(TransactionBase* tran, std::string content);

  // The record of the item that takes the place of `replaced`; empty, with a logged error, for a building without a
  // row.
  static Ref<MapItemDataBase> NewSuccessorRecord(const MapItemBase& replaced, MSpriteType type, int id, int uid);
  // Stores such a record in the scene's progress record and adds the unit that creates it. Ignores an empty one.
  static void TransactionAddSuccessor(TransactionBase* tran, MSpriteType type, const Ref<MapItemDataBase>& record);

  // Each of the rest queues one transaction.

  static void AutoCleanItem(const Ref<MapItemBase>& mb);
  static void MapItemChangePos(const Ref<MapItemBase>& mb);
  static void MarketPlace(int useItemID, int useCount, const Ref<MapItemFunc>& building);
  static void RepairBuilding(const Ref<MapItemRepaireBuilding>& mrp, int uid);
  static void SaveGiftBuilding(const Ref<MapItemGiftBuilding>& mg, bool gather, bool death);
  static void SaveUnlockPoint();
  static void StoryOverSaveMapItem(const OrderedSet<int>& mapItems);
  // `newItemList` is empty, or the sprite type and static id of what the hunt leaves.
  static void Hunting(const Ref<SuperItem>& useItem, const std::vector<int>& newItemList, int uid,
                      const Ref<MapItemHunting>& removeBuilding);
  static void Partner(const Ref<SuperItem>& addItem, const Ref<SuperItem>& useItem);

  static void SaveExchangeMachine(const Ref<MapItemExchangeMachine>& mem, const ItemCounts& useItemDic,
                                  const ItemCounts& addItemDic);
  static void SaveProduceMachine(const Ref<MapItemProduceMachine>& mpm, const ItemCounts& useItemDic,
                                 const ItemCounts& addItemDic, const Ref<RecipePlus>& rp);
  static void UnlockProduceSlot(const Ref<MapItemProduceMachine>& mpm, int id, int cnt);
  static void SaveAnimal(const std::vector<Ref<MapItemFeeder>>& useFeederList,
                         const std::vector<Ref<MapItemAnimal>>& changeAnimalList, const ItemCounts& useItemDic,
                         const ItemCounts& addItemDic, bool savePoultryYard);
  static void PlantSpeedUp(const Ref<MapItemPlant>& plant, int costID, int costNum);

  // The experience flies from `pos1` and the gold from `pos2`.
  static void ExchangeShipOrder(int useID, int useCnt, Vec3 pos1, Vec3 pos2);
  static void DrawShipOrderAward(const Ref<MapItemShip>& ship, const std::vector<Ref<SuperItem>>& awards);
  static void ShipOrderSpeedUp(int costID, int costNum);
  static void ShopManInit(const Ref<MapItemShopMan>& shopMan);
  static void ShopManExchange(const Ref<MapItemShopMan>& shopMan, const Ref<MapShopManInfo>& awardInfo);
  static void ShopManDrawAward(const Ref<MapItemShopMan>& shopMan, const std::vector<Ref<SuperItem>>& awardList,
                               int recipeID);
};

}  // namespace Tessel
