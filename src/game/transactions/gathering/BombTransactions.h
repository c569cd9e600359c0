#pragma once

#include "game/inventory/gathering/DropItem.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/gathering/ResourceClearing.h"
#include "game/world/map/BombTargets.h"

namespace Tessel {

class MapItemBase;

// A bomb clears the resources in its blast. Those that have gone or are being worked on meanwhile are left out.
class TransactionBomb : public TransactionOf<TransactionCmd::Bomb> {
 public:
  void Init(const BombTargets& currSceleDict, bool fly, bool isMapBomb, int bombUID, const Ref<MapItemBase>& delBomb,
            int costID, int costNum);
  void doDataLogic() override;

 private:
  void _initCondition() override;
  void _initUnit() override;
  void AddTarget(int spriteId, int durability);
  // 0 for a map bomb.
  int UsedBombItem() const;

  Ref<MapItemBase> _delBomb;  // Only a map bomb is in the save.
  int _costID = 0;
  int _coseNum = 0;
  int _totalPhy = 0;
  int _bombUID = 0;
  bool _fly = false;
  bool _isMapBomb = false;
  std::vector<DropItem> _totalDropList;
  std::vector<ResourceClearing> _clearings;
};

// Buys `cnt2` bombs in the resource shop; they fly from `pos`.
class TransactionBuyBomb : public TransactionOf<TransactionCmd::BuyBomb> {
 public:
  void Init(int resShopID, int id1, int cnt1, int id2, int cnt2, const std::string& source, Vec3 pos);

 private:
  void _initCondition() override;
  void _initUnit() override;

  DropItem _cost;
  DropItem _bombs;
  std::string _source;
  Vec3 _pos;
  int _resShopID = 0;
};

}  // namespace Tessel
