#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The discount offers.
// TODO(shop)
class DiscountModule : public BaseGameModule {
 public:
  DiscountModule() { _moduleId = GameModule::Discount; }

  void InitStaticData() {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
};

}  // namespace Tessel
