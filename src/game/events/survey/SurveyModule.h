#pragma once

#include <vector>

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class SurveyConfig;
class JsonNode;

// Whoever has answered a survey of the first group is offered only the second.
enum class SurveyType { A_TEST = 1, B_TEST = 2 };

enum class SurveyStatus { None, Active, Finish };

// Offers short questionnaires one at a time, and pays for each that the SDK reports as submitted.
class SurveyModule : public BaseGameModule {
 public:
  SurveyModule();

  void Dispose() override;

  // Picks the survey to offer and saves the choice, unless one was completed today.
  void CheckNewActiveSurvey();
  Ref<SurveyConfig> SurveyData() const;
  bool IsHaveActiveSurvey() const;
  // An offer waits on the HUD; it never opens by itself.
  bool IsNewSurvey() const { return false; }

  // The invitation, or with `hideCloseBtn` the reward box. The numbers are text keys; with `isSurveyPanel` the
  // survey's own title and text are shown.
  void OnOpenSurvey(int title, int desc, int btndesc, bool hideCloseBtn, bool isSurveyPanel);

  // For the developer panel.
  void SetLastFinishTime(int64_t stamp) { _lastFinishTime = stamp; }

  void ImportFromJson(const JsonNode* node);
  std::string ExportToJson() const;

 private:
  static constexpr int kNoSurvey = -1;

  Ref<SurveyConfig> ScanSurveyData() const;
  bool IsValid(const SurveyConfig& survey) const;
  void ShowServey();
  void DrawSurveyAward();

  int _surveyId = kNoSurvey;
  SurveyStatus _status = SurveyStatus::None;
  int64_t _lastFinishTime = 0;
  std::vector<int> _finishSurveyIds;
};

}  // namespace Tessel
