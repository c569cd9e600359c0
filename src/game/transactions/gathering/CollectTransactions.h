#pragma once

#include "game/inventory/gathering/DropItem.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/gathering/ResourceClearing.h"

namespace Tessel {

class MapItemBoxResource;

// Clears all or part of one resource. Strength among the drops is netted against the cost.
class TransactionCollect : public TransactionOf<TransactionCmd::Collect> {
 public:
  void Init(const Ref<MapItemNormalResource>& mr, int curPhy, int usePhy, int cleanDur);
  void doDataLogic() override;

 private:
  void _initCondition() override;
  void _initUnit() override;
  void ShareDrops();

  ResourceClearing _clearing;
  int _curPhy = 0;
  int _usePhy = 0;
  int _uid = 0;
  std::vector<DropItem> _drops;  // Without the strength.
  int _dropPhy = 0;
};

// Opens a treasure box.
class TransactionGetBoxReward : public TransactionOf<TransactionCmd::GetBoxReward> {
 public:
  void Init(const Ref<MapItemBoxResource>& box) { _box = box; }
  void doDataLogic() override;

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _uid = 0;
  Ref<MapItemBoxResource> _box;
};

}  // namespace Tessel
