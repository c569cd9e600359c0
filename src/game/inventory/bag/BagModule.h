#pragma once

#include <map>

#include "game/framework/core/BaseGameModule.h"
#include "game/inventory/bag/ItemContainer.h"

namespace Tessel {

class JsonNode;

// The items that the player holds, bag by bag. Change them through GameManager, which resolves an id to its bag.
class BagModule : public BaseGameModule {
 public:
  BagModule();

  void Dispose() override;

  bool GainItem(BagType bagType, int itemId, int num);
  // Without an event.
  void AddItem(BagType bagType, int itemId, int num);
  // False, and no change, when the bag holds too few.
  bool ExpendItem(BagType bagType, int itemId, int itemNum);
  void ClearAll() { _itemContainerMap.clear(); }

  int GetItemCnt(BagType bagType, int itemId) const;
  // The number of different items.
  int GetItemCntByBagType(BagType bagType) const;
  int GetItemIDByBagTypeAndIndex(BagType bagType, int index) const;

  void ImportFromJson(const JsonNode* group);
  // Fills the bag of a new player.
  void CheckNeedSynToServer();

  bool IsServerSyned = false;

 private:
  const ItemContainer* FindContainer(BagType bagType) const;
  void AnnounceChange(BagType bagType, bool isGain);

  std::map<BagType, ItemContainer> _itemContainerMap;
};

}  // namespace Tessel
