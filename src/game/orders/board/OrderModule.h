#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class PlayerOrder;
class JsonNode;

// The order board.
// TODO(orders)
class OrderModule : public BaseGameModule {
 public:
  OrderModule() { _moduleId = GameModule::Order; }

  void InitOrder() {}
  void UpdateOrderStatus() {}
  void CheckNeedSynToServer() {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }

  int OrderCnt() const { return 0; }
  Ref<PlayerOrder> GetOrdersByIdx(int index) const { return nullptr; }
};

}  // namespace Tessel
