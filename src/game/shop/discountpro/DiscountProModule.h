#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The state of the advanced offers.
// TODO(shop)
class DiscountProModule : public BaseGameModule {
 public:
  DiscountProModule() { _moduleId = GameModule::DiscountPro; }

  void InitStaticData() {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
};

}  // namespace Tessel
