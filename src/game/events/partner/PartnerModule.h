#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The animal companions.
// TODO(events)
class PartnerModule : public BaseGameModule {
 public:
  PartnerModule() { _moduleId = GameModule::Partner; }

  void InitStaticData() {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
  std::string GetJsonKey() const { return {}; }
};

}  // namespace Tessel
