// The player's own record: settings, strength and level.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class LevelUp;

using TransactionRole = BlockTransaction<TransactionCmd::Role, TransactionUnitRole>;

// Saves what one key of RoleKey names. The durability is saved only as part of other transactions.
class TransactionSaveRoleData : public TransactionOf<TransactionCmd::SaveRoleData> {
 public:
  void Init(const std::string& key) { _key = key; }

 private:
  void _initUnit() override;

  std::string _key;
};

// Strength that has come back with time.
class TransactionAutoRecoverPhy : public TransactionOf<TransactionCmd::AutoRecoverPhy> {
 public:
  void Init(int cnt) { _cnt = cnt; }

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _cnt = 0;
};

// The awards of a level just reached.
class TransactionLevelUpAddItem : public TransactionOf<TransactionCmd::LevelUpAddItem> {
 public:
  void Init(const Ref<LevelUp>& levelUpData) { _levelUpData = levelUpData; }

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<LevelUp> _levelUpData;
};

}  // namespace Tessel
