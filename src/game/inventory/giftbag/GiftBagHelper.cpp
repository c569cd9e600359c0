/*
 * Removes the gift from the box before sending the transaction that receives it; an index without
 * a gift sends nothing.
 */
#include "game/inventory/giftbag/GiftBagHelper.h"

#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/transactions/items/ItemTransactions.h"

namespace Tessel {

void GiftBagHelper::GetGift(int index, const Ref<MapItemBase>& addBuilding) {
  const Ref<GiftItemInfo> gift = GiftBagModule::Get().GetGift(index);
  if (!gift) return;

  GiftBagModule::Get().RemoveGift(index);
  SendTransaction<TransactionGetGift>(gift, addBuilding);
}

}  // namespace Tessel
