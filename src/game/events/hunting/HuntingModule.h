#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class MapItemHunting;
class JsonNode;

// The hunting sites.
// TODO(events)
class HuntingModule : public BaseGameModule {
 public:
  HuntingModule() { _moduleId = GameModule::Hunting; }

  void InitStaticData() {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
  std::string GetJsonKey() const { return {}; }

  void OnOpen(int buildingId, const Ref<MapItemHunting>& site) {}
};

}  // namespace Tessel
