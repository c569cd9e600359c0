#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The surveys.
// TODO(events)
class SurveyModule : public BaseGameModule {
 public:
  SurveyModule() { _moduleId = GameModule::Survey; }

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
  // Must forget all progress: the next account's save may lack this group.
  void Dispose() override {}
};

}  // namespace Tessel
