#pragma once

#include <string>
#include <vector>

#include "game/framework/core/BaseGameModule.h"
#include "game/inventory/giftbag/GiftItemInfo.h"

namespace Tessel {

// The rewards that have been delivered but not yet taken, oldest first. The transaction that adds or claims one saves
// it.
class GiftBagModule : public BaseGameModule {
 public:
  GiftBagModule();

  static GiftBagModule& Get();
  void Dispose() override { _itemList.clear(); }

  // Refuses, with a logged error, what has no row.
  void AddGift(int type, int id, int cnt);
  void RemoveGift(int index);
  Ref<GiftItemInfo> GetGift(int index) const { return ElementOr(_itemList, index); }
  int GiftCnt() const { return Count(_itemList); }

  std::string ExportToJson() const;
  void ImportFromJson(const JsonNode* src);

 private:
  std::vector<Ref<GiftItemInfo>> _itemList;
};

}  // namespace Tessel
