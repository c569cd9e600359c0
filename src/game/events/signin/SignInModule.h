#pragma once

#include <optional>

#include "game/events/signin/SignInInfo.h"
#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The streak.
struct SignInAllSaveData {
  std::string ToJson() const;

  // The date key of the last claim; empty without one.
  std::string lastDate;
  int signedDays = 0;
};

// Pays one reward a day for consecutive days of play. A missed day starts the cycle again at the next login; an
// unbroken streak keeps paying the final day. A day is claimed once, whatever the clock says later.
class SignInModule : public BaseGameModule {
 public:
  SignInModule() { _moduleId = GameModule::SignIn; }

  void InitStaticData();
  void Dispose() override { InitStaticData(); }

  void ImportFromJson(const JsonNode* group);
  // Advances the streak to today, so only the sign-in transaction calls it, once.
  std::string ExportToJson();

  const SignInInfo& Info() const { return _info; }
  const SignInAllSaveData& SaveData() const { return _saveData; }
  bool CanSign() const;
  int SignableDay() const { return _saveData.signedDays + 1; }
  // The entry that the next claim pays.
  bool IsDue(const SignInInfoItem& item) const;
  bool ValidateSignState(const SignInInfoItem& item) const;

  // Closes the panel and claims today's reward.
  void SignInHandler();

  // For the developer panel: saves another last date, yesterday unless given. It takes effect at the next login.
  void ResetExportData();
  void ResetExportData(const std::string& date);

 private:
  void SaveWithDate(std::string date);

  SignInInfo _info;
  SignInAllSaveData _saveData;
  std::optional<std::string> _resetSignDate;
};

}  // namespace Tessel
