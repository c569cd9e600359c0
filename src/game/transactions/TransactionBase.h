// Every change that the server must keep is a transaction: a command, the conditions that the action started from, and
// the units of the save that it changes. A new kind is a class in transactions/<feature>/ and is registered nowhere:
//
//   class TransactionShipSpeedUp : public TransactionOf<TransactionCmd::ShipSpeedUp> {
//    public:
//     void Init(int costID, int costCnt);
//
//    private:
//     void _initCondition() override { ItemHelper::ConditionAddItem(this, _costID, -_costCnt, false); }
//     void _initUnit() override { AddUnit<TransactionUnitShipOrder>(); }
//   };
//
//   SendTransaction<TransactionShipSpeedUp>(kDiamondId, 5);
//
// One that only saves a block is an alias of BlockTransaction. Include Transactions.h for all of this.
// A transaction may be sent long after its action, so it keeps what it needs by value or by `Ref`.
#pragma once

#include "game/Prelude.h"
#include "game/transactions/TransactionCmd.h"
#include "game/transactions/TransactionFactory.h"

namespace Tessel {

class TransactionConditionBase;
class TransactionUnitBase;

enum class TransactionStatus { None = 0, Active = 1, Closed = 2, Sending = 3, Sended = 4 };

class TransactionBase : public Object {
 public:
  explicit TransactionBase(TransactionCmd cmd);

  // A class whose action has arguments hides this with its own.
  void Init() {}
  // Builds the conditions, then the units.
  void Prerare();

  // Null is ignored.
  void AddUnit(const Ref<TransactionUnitBase>& unit);
  void AddCondition(const Ref<TransactionConditionBase>& condation);

  // These make one of that class and pass the arguments to its InitData.
  template <class Unit, class... Args>
  void AddUnit(Args&&... args) {
    const Ref<Unit> unit = TransactionUnitFactory::NewTransactionUnit<Unit>();
    unit->InitData(std::forward<Args>(args)...);
    AddUnit(unit);
  }
  template <class Condition, class... Args>
  void AddCondition(Args&&... args) {
    const Ref<Condition> condition = TransactionConditionFactory::NewTransactionCondition<Condition>();
    condition->InitData(std::forward<Args>(args)...);
    AddCondition(condition);
  }

  TransactionCmd Cmd() const { return _cmd; }
  int TransactionId() const { return _transactionId; }
  TransactionStatus Status() const { return _status; }
  bool Prepared() const { return _prepared; }
  bool IsReclaimed() const { return _isReclaimed; }
  bool IslazyTransaction() const { return IsLazy(_cmd); }
  bool IsInLazyTime() const;
  const std::vector<Ref<TransactionUnitBase>>& AllUnit() const { return _unitList; }
  const std::vector<Ref<TransactionConditionBase>>& AllCon() const { return _conList; }
  // True whatever the reply: follow-ups run before it comes, and nothing is undone.
  bool Success() const { return !_waitingServerResponse || _success; }

  // The rest is for the manager and the save task.

  virtual void beforDoUnitLogic() {}
  // Applies each unit to the local state, at most once.
  void doUnitLogic();
  // The follow-up, run on joining the send queue.
  virtual void doDataLogic() {}

  // Makes the units that carry a balance write the one that the player has now.
  void RefreshTotals();
  // Appends the other's conditions and units.
  void ImportAnother(const TransactionBase& another);
  // Ends its life. With `ingoreUnitAndCon` its units and conditions live on in the transaction that imported them.
  void Reclaim(bool ingoreUnitAndCon);

  // Refuses None and Active.
  bool setStatus(TransactionStatus status);
  void SetResult(bool suc) { _success = suc; }

  int ExportCmd() const { return static_cast<int>(_cmd); }
  // JSON arrays.
  std::string ExportConditions() const;
  std::string ExportDatas() const;

 protected:
  virtual void _initCondition() {}
  virtual void _initUnit() {}

 private:
  TransactionCmd _cmd;
  std::vector<Ref<TransactionUnitBase>> _unitList;
  std::vector<Ref<TransactionConditionBase>> _conList;
  int _transactionId;
  TransactionStatus _status = TransactionStatus::Active;
  bool _success = false;
  bool _waitingServerResponse = false;
  int64_t _lazyTime;
  bool _prepared = false;
  bool _isReclaimed = false;
};

// Fixes the command. `Base` lets several commands share one class.
template <TransactionCmd Command, class Base = TransactionBase>
class TransactionOf : public Base {
 public:
  TransactionOf() : Base(Command) {}
};

// Saves one block that its module has already changed, without conditions.
template <TransactionCmd Command, class Unit>
class BlockTransaction : public TransactionOf<Command> {
  void _initUnit() override { this->template AddUnit<Unit>(); }
};

}  // namespace Tessel
