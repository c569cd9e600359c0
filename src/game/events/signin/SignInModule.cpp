/*
 * Tracks a streak as the date of the last claim and the number of days claimed, and pays the entry
 * that is due. ImportFromJson restores the streak, or drops it when a day was missed.
 * SignInHandler checks that a claim is open and hands the reward to CommonHelper::SaveSign; the
 * streak itself moves on in ExportToJson. A reset goes through the same save, but with a date set
 * beforehand and no reward.
 */
#include "game/events/signin/SignInModule.h"

#include "game/events/signin/SignInUtils.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/TransactionGroup.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

const ModuleRegistration<SignInModule> kRegistration(GameModule::SignIn);

// A claim dated after today was made before the clock was set back: that day and the days before it are claimed.
bool IsAfterToday(std::string_view date) {
  return SignInUtils::CompanyDate(SignInUtils::GetCurrentDate(), date) < 0;
}

}  // namespace

std::string SignInAllSaveData::ToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("lastDate", lastDate);
  json->ExportPrty("signedDays", signedDays);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void SignInModule::InitStaticData() {
  _saveData = {};
  _info.Init();
}

void SignInModule::ImportFromJson(const JsonNode* group) {
  const Ref<JsonNode> block = group ? group->FindChildNode(TransactionBlock::SIGN_DATA) : nullptr;
  if (!block) return;

  const std::string lastDate = block->GetAttributeString("lastDate");
  // If today is the 10th, a last claim on the 9th or 10th keeps the count, and one on the 8th
  // starts again from nothing.
  const bool isUnbroken =
      lastDate == SignInUtils::GetCurrentDate() || lastDate == SignInUtils::GetYestoday() || IsAfterToday(lastDate);
  _saveData = isUnbroken ? SignInAllSaveData{lastDate, block->GetAttributeInt("signedDays")} : SignInAllSaveData{};
}

std::string SignInModule::ExportToJson() {
  // Taken and cleared in one step, so the export after it is a normal one. _saveData isn't
  // touched, which leaves this session's streak as it was.
  if (const auto date = std::exchange(_resetSignDate, std::nullopt)) {
    return SignInAllSaveData{*date, _saveData.signedDays}.ToJson();
  }

  // The count is read before the assignment: 3 days become 4, and a second call would make them 5.
  _saveData = {SignInUtils::GetCurrentDate(), SignableDay()};
  return _saveData.ToJson();
}

bool SignInModule::CanSign() const {
  return _saveData.lastDate.empty() || SignInUtils::CompanyDate(SignInUtils::GetCurrentDate(), _saveData.lastDate) > 0;
}

bool SignInModule::IsDue(const SignInInfoItem& item) const {
  // Past the end of the cycle the final entry stays due: with day 7 final and 9 days claimed, day
  // 10 has no entry and day 7 is paid.
  return item.day == SignableDay() || (item.isFinalDay && item.day < SignableDay());
}

bool SignInModule::ValidateSignState(const SignInInfoItem& item) const {
  if (_saveData.lastDate.empty()) return true;
  if (!SignInUtils::ValidateSignedDate(_saveData.lastDate)) return false;
  // After today's claim the next day is refused until the date moves on.
  return CanSign() || item.day != SignableDay();
}

void SignInModule::SignInHandler() {
  UICollection::GetIns().CloseUI(UIPanel::SignIn, /*anim=*/true);
  if (!CanSign()) return;

  const std::vector<SignInInfoItem>& days = _info.itemList;
  const auto due = std::find_if(days.begin(), days.end(), [this](const auto& item) { return IsDue(item); });
  if (due == days.end() || !ValidateSignState(*due)) return;

  // Announced first, because the save takes the result as its fly argument.
  const bool fly = due->Announce();
  CommonHelper::SaveSign(due->items, fly);
  BI::Instance().TraceEvent(BIEvent::kClickdailyreward, {{BIKey::kSignDay, _saveData.signedDays}});
}

void SignInModule::ResetExportData() {
  Debug::Log("签到状态重置");
  SaveWithDate(SignInUtils::GetYestoday());
}

void SignInModule::ResetExportData(const std::string& date) {
  Debug::LogError("签到日期重置：", date);
  SaveWithDate(date);
}

void SignInModule::SaveWithDate(std::string date) {
  // Stored before SaveSign, because the export that belongs to the save uses it up.
  _resetSignDate = std::move(date);
  CommonHelper::SaveSign({}, /*fly=*/false);
}

}  // namespace Tessel
