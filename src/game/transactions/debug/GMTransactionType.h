/*
 * Kinds of developer change that TransactionGM tells apart, with explicit values.
 */
#pragma once

namespace Tessel {

enum class GMTransactionType {
  AddItem = 1,
  AddItemAll = 2,
  AddItemForRepair = 3,
  AddGiftItem = 4,
  ClearExtraMainPlayer = 5,
  DelInvalidRes = 6,
};

}  // namespace Tessel
