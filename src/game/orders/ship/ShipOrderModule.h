#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class MapItemShip;

class JsonNode;

// The cycle of ship orders.
// TODO(orders)
class ShipOrderModule : public BaseGameModule {
 public:
  ShipOrderModule() { _moduleId = GameModule::ShipOrder; }

  void AfterImportData() {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }

  void ShipClick() {}
  void ReceiveReward(const Ref<MapItemShip>& ship) {}
};

}  // namespace Tessel
