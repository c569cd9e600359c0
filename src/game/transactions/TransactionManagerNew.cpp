/*
 * Takes transactions in, applies them at once and feeds them to the bound handler one by one.
 * AddTransaction either queues a transaction or, for a lazy command, puts it in a single slot
 * where later ones of the same command are merged into it. Process, called each frame, moves the
 * slot to the queue when its time is up, shows or hides the busy panel and advances the head.
 * Slot, queue and counters are shared by the whole program, and effects and follow-ups may
 * re-enter AddTransaction.
 */
#include "game/transactions/TransactionManagerNew.h"

#include <deque>

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr int kFramesPerLazyCheck = 5;
// The panel opens at 21 waiting transactions and closes again at 7. The gap keeps it from
// flickering when the count hovers around one limit.
constexpr int kBusyOpensAbove = 20;
constexpr int kBusyClosesAt = 7;

// Units carry absolute values, so nothing may overtake a lazy transaction: there is never more than one.
Ref<TransactionBase> lazyTransaction;
int lazyCheckDelay = 0;
// The head stays here while it is in flight.
std::deque<Ref<TransactionBase>> orderTransactions;
TransactionHandlerNew transactionHandler;
bool netBusyUIIsOpen = false;
int64_t acceptedCount = 0;

bool MayAccept(const Ref<TransactionBase>& transaction) {
  if (!transaction) {
    Debug::LogError("添加了一个空消息！");
    return false;
  }
  if (transaction->Status() != TransactionStatus::Active) {
    Debug::LogError("消息未激活!");
    return false;
  }
  if (!GameManager::HasLoadedData) {
    Debug::LogError(Format("服务器数据还没取下来呢，保存个锤子啊，检查代码去!{0}", NameOf(transaction->Cmd())));
    return false;
  }
  if (!transaction->Prepared()) {
    Debug::LogError(
        Format("消息未准备好！请调用prepare()!消息ID={0},名称={1}", transaction->Cmd(), NameOf(transaction->Cmd())));
  }
  return true;
}

void Enqueue(const Ref<TransactionBase>& transaction) {
  if (transaction->Cmd() <= TransactionCmd::None || transaction->Cmd() >= TransactionCmd::Count) return;

  transaction->setStatus(TransactionStatus::Closed);
  orderTransactions.push_back(transaction);
  // Runs after the push, so that whatever the follow-up adds lands behind this transaction.
  transaction->doDataLogic();
}

void EnqueueLazy() {
  // The slot is emptied before the follow-up runs. A lazy transaction added by it then starts a
  // new wait and is not merged into one already queued.
  Enqueue(std::exchange(lazyTransaction, nullptr));
}

// A loop, because the follow-up of the one queued may start another.
void EnqueueLazyUnless(TransactionCmd cmd) {
  while (lazyTransaction && lazyTransaction->Cmd() != cmd) EnqueueLazy();
}

void HoldBack(const Ref<TransactionBase>& transaction) {
  if (!lazyTransaction) {
    lazyTransaction = transaction;
    return;
  }
  // The absorbed transaction never enters the queue, so only the one that opened the burst runs
  // its doDataLogic.
  lazyTransaction->ImportAnother(*transaction);
  transaction->Reclaim(/*ingoreUnitAndCon=*/true);
}

void CheckLazy() {
  // The delay counts down only while something is held back. The clock is looked at every fifth
  // such frame, so sending can start up to four frames late.
  if (!lazyTransaction || --lazyCheckDelay > 0) return;

  lazyCheckDelay = kFramesPerLazyCheck;
  if (!lazyTransaction->IsInLazyTime()) EnqueueLazy();
}

void UpdateBusyPanel() {
  const int waiting = Count(orderTransactions);
  if (netBusyUIIsOpen && waiting <= kBusyClosesAt) {
    netBusyUIIsOpen = false;
    UICollection::GetIns().CloseUI(UIPanel::NetReconnect, /*anim=*/false);
  } else if (!netBusyUIIsOpen && waiting > kBusyOpensAbove) {
    netBusyUIIsOpen = true;
    UICollection::GetIns().OpenUI(UIPanel::NetReconnect, /*anim=*/false);
  }
}

void AdvanceQueue() {
  if (orderTransactions.empty()) return;

  const Ref<TransactionBase> head = orderTransactions.front();
  if (head->Status() == TransactionStatus::Closed) transactionHandler(head);
  // The status is read anew, since the handler may have changed it during the call. While it is
  // Sending, the head stays and blocks those behind it.
  if (head->Status() != TransactionStatus::Sended) return;

  head->Reclaim(/*ingoreUnitAndCon=*/false);
  // Removed by value and not popped, because the handler may have emptied the queue meanwhile;
  // then this does nothing.
  std::erase(orderTransactions, head);
}

}  // namespace

void TransactionManagerNew::bindTransactionHandler(TransactionHandlerNew handler) {
  transactionHandler = std::move(handler);
}

void TransactionManagerNew::AddTransaction(const Ref<TransactionBase>& transactionBase) {
  if (!MayAccept(transactionBase)) return;

  // Each nested AddTransaction raises the counter. If this one is 7 and a unit sets off number 8,
  // the comparison below sees 8 and has the balances refreshed.
  const int64_t ownNumber = ++acceptedCount;
  EnqueueLazyUnless(transactionBase->Cmd());
  transactionBase->beforDoUnitLogic();
  transactionBase->doUnitLogic();
  // Repeated because the effects may have left a lazy transaction of another command in the slot.
  EnqueueLazyUnless(transactionBase->Cmd());

  // What its effects have set off, such as the awards of a level-up, is ahead of it and must not be overwritten.
  if (acceptedCount != ownNumber) transactionBase->RefreshTotals();

  if (transactionBase->IslazyTransaction()) {
    HoldBack(transactionBase);
  } else {
    Enqueue(transactionBase);
  }
}

void TransactionManagerNew::Process() {
  CheckLazy();
  UpdateBusyPanel();
  if (!transactionHandler) {
    Debug::LogError("注册后才能用");
    return;
  }
  AdvanceQueue();
}

void TransactionManagerNew::ClearAll() {
  Debug::LogWarning("清理消息！");
  lazyTransaction.Reset();
  for (const auto& transaction : std::exchange(orderTransactions, {})) transaction->Reclaim(/*ingoreUnitAndCon=*/false);
}

bool TransactionManagerNew::IsIdle() {
  return !lazyTransaction && orderTransactions.empty();
}

void TransactionManagerNew::SendLazyNow() {
  // No held transaction has the command None, so the loop runs until the slot is empty.
  EnqueueLazyUnless(TransactionCmd::None);
}

std::vector<Ref<TransactionBase>> TransactionManagerNew::TakeUnconfirmed() {
  // Must come before the queue is taken, or the held-back changes would be missing; this way they
  // come last.
  SendLazyNow();

  std::vector<Ref<TransactionBase>> unconfirmed;
  for (const auto& transaction : std::exchange(orderTransactions, {})) {
    // One that is still Sending counts as unconfirmed too. None is reclaimed, so the caller gets
    // them with their units.
    if (transaction->Status() != TransactionStatus::Sended) unconfirmed.push_back(transaction);
  }
  return unconfirmed;
}

}  // namespace Tessel
