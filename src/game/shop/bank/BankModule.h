#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/shop/bank/BankType.h"

namespace Tessel {

class JsonNode;

// The products sold for real money.
// TODO(shop)
class BankModule : public BaseGameModule {
 public:
  BankModule() { _moduleId = GameModule::Bank; }

  void InitStaticData() {}
  std::vector<std::string> ProductIds() const { return {}; }
  void ShowBank(BankType bankType) {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
  std::string GetJsonKey() const { return {}; }
  void RefreshBankData() {}
};

}  // namespace Tessel
