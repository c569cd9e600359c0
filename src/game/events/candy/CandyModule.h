#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The candy jar.
// TODO(events)
class CandyModule : public BaseGameModule {
 public:
  CandyModule() { _moduleId = GameModule::Candy; }

  void InitStaticData() {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
  int CurrentProgress() const { return 0; }
};

}  // namespace Tessel
