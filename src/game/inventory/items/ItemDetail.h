#pragma once

#include "game/framework/containers/ObjectPool.h"
#include "game/inventory/items/ItemTypes.h"

namespace Tessel {

// An item id and a count as GameManager::GetItemDetail has resolved them.
class ItemDetail : public Object {
 public:
  static Ref<ItemDetail> Get() { return ObjectPool<ItemDetail>::Shared().Get(); }
  static void Recyle(Ref<ItemDetail> itemDetail) { ObjectPool<ItemDetail>::Shared().Recyle(std::move(itemDetail)); }

  ItemType itemType = ItemType::None;
  BagType bagType = BagType::None;
  int id = 0;
  int cnt = 0;
};

}  // namespace Tessel
