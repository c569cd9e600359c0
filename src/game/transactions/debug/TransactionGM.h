#pragma once

#include <vector>

#include "game/transactions/TransactionBase.h"
#include "game/transactions/debug/GMTransactionType.h"

namespace Tessel {

class MapItemBase;

// A change made from the developer panel. The last three kinds change the game while they are prepared.
class TransactionGM : public TransactionOf<TransactionCmd::GM> {
 public:
  // `type` is that of a gift. A negative count takes items away.
  void Init(GMTransactionType gmType, int id, int cnt, int type);

 private:
  struct Change {
    int id;
    int cnt;
  };

  void _initCondition() override;
  void _initUnit() override;

  std::vector<Change> ItemChanges() const;
  void ClearExtraMainPlayer();
  void DelInvalidRes();
  void Delete(const Ref<MapItemBase>& item);

  GMTransactionType _gmType = GMTransactionType::AddItem;
  int _id = 0;
  int _cnt = 0;
  int _type = 0;
};

}  // namespace Tessel
