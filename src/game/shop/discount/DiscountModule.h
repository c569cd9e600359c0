#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/shop/discount/DiscountInfo.h"

namespace Tessel {

class JsonNode;

// Holds the discount offers. Only the current one is saved, together with the day's counters.
class DiscountModule : public BaseGameModule {
 public:
  DiscountModule() { _moduleId = GameModule::Discount; }

  void InitStaticData();
  void Dispose() override;

  DiscountInfo& Info() { return _info; }

  void ImportFromJson(const JsonNode* node);
  std::string ExportToJson() const;

 private:
  void UpdateRuntimeData(const JsonNode& record);

  DiscountInfo _info;
};

}  // namespace Tessel
