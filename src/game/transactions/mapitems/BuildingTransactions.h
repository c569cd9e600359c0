// The transactions that buy, sell, store and repair buildings, and that pay what buildings give.
#pragma once

#include "game/inventory/gathering/DropResult.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/transactions/mapitems/MapItemTransactions.h"

namespace Tessel {

class MapItemGiftBuilding;
class MissionActionBase;
class SuperItem;

// The price, or the stored copy, has been taken already.
class TransactionMarketPlace : public MapChangeOf<TransactionCmd::MarketPlace> {
 public:
  void Init(int useItemID, int useCount, const Ref<MapItemFunc>& building);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _useItemID = 0;
  int _useCount = 0;
};

class TransactionSellBuilding : public MapChangeOf<TransactionCmd::SellBuilding> {
 public:
  void Init(const Ref<MapItemBuilding>& sellBuilding, Vec3 flyStartPos);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemBuilding> _sellBuilding;
  Vec3 _flyStartPos;
};

// Puts a building into storage.
class TransactionAddToMarketAndDel : public MapChangeOf<TransactionCmd::AddToMarketAndDel> {
 public:
  void Init(const Ref<MapItemBuilding>& mb);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemBuilding> _mb;
};

// Takes the materials of the site's mission, pays its rewards and creates the successor under the sprite id `uid`.
class TransactionRepairBuilding : public TransactionOf<TransactionCmd::RepairBuilding> {
 public:
  void Init(const Ref<MapItemRepaireBuilding>& mrp, int uid);
  void doDataLogic() override { _mrp->AfterRepair(_uid); }

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemRepaireBuilding> _mrp;
  int _uid = 0;
  MapItemRepaireBuilding::Successor _successor;
  std::vector<Ref<MissionActionBase>> _materials;
  std::vector<Ref<SuperItem>> _rewards;
};

class ClickRewardTransaction : public MapChangeOf<TransactionCmd::BuildingClickGetReward> {
 protected:
  void SetRewards(const MapItemBase& rewardBuilding, std::vector<DropItem> rewards);

 private:
  void _initCondition() override;
  void _initUnit() override;

  std::vector<DropItem> _rewards;
  std::string _source;
};

struct TransactionBuildingClickGetReward : ClickRewardTransaction {
  void Init(const Ref<MapItemBase>& rewardBuilding, std::vector<DropItem> rewards);
};

struct TransactionBuildingClickGetRewardAndChange : ClickRewardTransaction {
  void Init(const Ref<MapItemBase>& rewardBuilding, std::vector<DropItem> rewards, const Ref<MapItemBase>& newItem);
};

// Saves a gift building. `gather` pays its gift; `death` replaces it by its successor.
class TransactionGiftBuilding : public TransactionOf<TransactionCmd::SaveGiftBuilding> {
 public:
  void Init(const Ref<MapItemGiftBuilding>& mg, bool gather, bool death);

 private:
  void _initCondition() override;
  void _initUnit() override;

  bool LeavesSuccessor() const;

  Ref<MapItemGiftBuilding> _mg;
  bool _death = false;
  // A gift that is a drop is rolled once, so that the player receives what the popup shows.
  std::vector<Ref<SuperItem>> _gifts;
  bool _showsPopup = false;
};

}  // namespace Tessel
