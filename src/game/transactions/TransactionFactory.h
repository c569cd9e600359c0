// Where transactions, units and conditions come from. Every request gives a fresh object, never a used one: the
// classes rely on their initial values, and a late reply must not find its transaction serving another action.
#pragma once

#include "game/Prelude.h"

namespace Tessel {

struct TransactionPool {
  // Lets go of the object; its memory goes with its last holder.
  template <class T>
  static void ReclaimTransaction(Ref<T>& object) {
    object.Reset();
  }
};

struct TransactionFactory : TransactionPool {
  template <class T>
  static Ref<T> NewTransaction() {
    return MakeRef<T>();
  }
};

struct TransactionUnitFactory : TransactionPool {
  template <class T>
  static Ref<T> NewTransactionUnit() {
    return MakeRef<T>();
  }
};

struct TransactionConditionFactory : TransactionPool {
  template <class T>
  static Ref<T> NewTransactionCondition() {
    return MakeRef<T>();
  }
};

}  // namespace Tessel
