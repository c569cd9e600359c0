#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/inventory/items/ItemTypes.h"

namespace Tessel {

class JsonNode;

// The items that the player holds, bag by bag.
// TODO(inventory)
class BagModule : public BaseGameModule {
 public:
  BagModule() { _moduleId = GameModule::Bag; }

  void CheckNeedSynToServer() {}
  int GetItemCnt(BagType bagType, int itemId) const { return 0; }
  bool GainItem(BagType bagType, int itemId, int num) { return false; }
  bool ExpendItem(BagType bagType, int itemId, int itemNum) { return false; }

  void ImportFromJson(const JsonNode* node) {}
};

}  // namespace Tessel
