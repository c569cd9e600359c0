#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class GiftItemInfo;
class JsonNode;

// The gift box.
// TODO(inventory)
class GiftBagModule : public BaseGameModule {
 public:
  GiftBagModule() { _moduleId = GameModule::GiftBag; }

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }

  Ref<GiftItemInfo> GetGift(int index) const { return nullptr; }
};

}  // namespace Tessel
