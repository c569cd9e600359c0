// The awards of the sign-in, the online time, the season pass, the social page and the collections.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class SuperItem;

using TransactionOnLine = BlockTransaction<TransactionCmd::OnLine, TransactionUnitOnLine>;
using TransactionCandy = BlockTransaction<TransactionCmd::Candy, TransactionUnitCandy>;

// Saves the sign-in and adds its awards. The list must hold no null entries.
class TransactionSignIn : public TransactionOf<TransactionCmd::SignIn> {
 public:
  void Init(const std::vector<Ref<SuperItem>>& awards, bool fly);

 private:
  // Checks the same ids and counts that _initUnit goes on to add.
  void _initCondition() override;
  void _initUnit() override;

  std::vector<Ref<SuperItem>> _awards;
  bool _fly = false;
};

// Adds the awards for online time together with the unit that saves it. Null entries are not
// allowed.
class TransactionOnlineDrawAward : public TransactionOf<TransactionCmd::OnlineDrawAward> {
 public:
  void Init(const std::vector<Ref<SuperItem>>& awardList, bool fly);

 private:
  void _initCondition() override;
  void _initUnit() override;

  std::vector<Ref<SuperItem>> _awardList;
  // Passed on with each award; it doesn't affect which items are added.
  bool _fly = false;
};

// Without awards it just saves the pass.
class TransactionPassportDrawAward : public TransactionOf<TransactionCmd::GetPassportAward> {
 public:
  void Init(int passportId, const std::vector<Ref<SuperItem>>& awardList, bool fly);

 private:
  void _initCondition() override;
  void _initUnit() override;

  // Used only for the unit of the pass; the awards themselves don't depend on it.
  int _passportId = 0;
  std::vector<Ref<SuperItem>> _awardList;
  bool _fly = false;
};

// Its awards always fly, so Init takes no flag for it. Null entries are skipped.
class TransactionFaceBookReward : public TransactionOf<TransactionCmd::FaceBookReward> {
 public:
  void Init(const std::vector<Ref<SuperItem>>& awards) { _awards = awards; }

 private:
  void _initCondition() override;
  void _initUnit() override;

  std::vector<Ref<SuperItem>> _awards;
};

// An exchange by the row `rpId`.
class TransactionCollectionHouse : public TransactionOf<TransactionCmd::CollectionHouse> {
 public:
  // Counts in both lists are positive; the direction comes from the list an item is in. Null
  // entries are skipped in either.
  void Init(const std::vector<Ref<SuperItem>>& given, const std::vector<Ref<SuperItem>>& received, int rpId);

 private:
  void _initCondition() override;
  void _initUnit() override;

  std::vector<Ref<SuperItem>> _given;
  std::vector<Ref<SuperItem>> _received;
  // Read only by the condition step, which checks the row.
  int _rpId = 0;
};

}  // namespace Tessel
