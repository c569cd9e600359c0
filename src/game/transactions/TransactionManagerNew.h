#pragma once

#include "game/transactions/TransactionBase.h"

namespace Tessel {

// Starts the request of a Closed transaction. It sets the status to Sending at once, and to Sended in the end.
using TransactionHandlerNew = Callback<void(const Ref<TransactionBase>&)>;

// Applies transactions to the local state at once and has them sent in order, one at a time. A lazy transaction first
// waits a second, or until another command comes, and absorbs the actions of its own command meanwhile.
class TransactionManagerNew {
 public:
  static void bindTransactionHandler(TransactionHandlerNew handler);

  // Units and follow-ups may add further transactions from inside this call.
  static void AddTransaction(const Ref<TransactionBase>& transactionBase);
  // Once a frame.
  static void Process();
  // Drops what waits or is in flight. The local changes stay.
  static void ClearAll();

  // Nothing waits and nothing is in flight.
  static bool IsIdle();
  // Queues what a lazy command holds back, without waiting for its second.
  static void SendLazyNow();
  // Gives up all that the server has not confirmed, oldest first, for a last attempt at sending it.
  static std::vector<Ref<TransactionBase>> TakeUnconfirmed();
};

// Makes a transaction, passes the arguments to its Init, prepares it and adds it.
template <class T, class... Args>
void SendTransaction(Args&&... args) {
  const Ref<T> transaction = TransactionFactory::NewTransaction<T>();
  transaction->Init(std::forward<Args>(args)...);
  transaction->Prerare();
  TransactionManagerNew::AddTransaction(transaction);
}

}  // namespace Tessel
