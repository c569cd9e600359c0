#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class SurveyConfig;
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
  Ref<SurveyConfig> SurveyData() const { return nullptr; }
  bool IsHaveActiveSurvey() const { return false; }
  bool IsNewSurvey() const { return false; }
  void CheckNewActiveSurvey() {}
  void OnOpenSurvey(int title, int desc, int button, bool hideCloseBtn, bool isSurveyPanel) {}
};

}  // namespace Tessel
