/*
 * Chooses a survey from the sheet, leads the player through it and pays the award once.
 * CheckNewActiveSurvey sets the id and status of the offer; OnOpenSurvey shows the invitation,
 * whose button starts the SDK survey through ShowServey. A success opens the same kind of box
 * again as a thank-you, and leaving that box runs DrawSurveyAward, which marks the survey
 * finished, saves and refreshes the icon. The id, status, finish time and finished ids are the
 * whole state, and they travel through ExportToJson and ImportFromJson.
 */
#include "game/events/survey/SurveyModule.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/net/login/PlayerModule.h"
#include "game/resources/icons/IconEx.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/SurveyConfig.h"
#include "game/transactions/units/TransactionGroup.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

const ModuleRegistration<SurveyModule> kRegistration(GameModule::Survey);

constexpr int kThanksTitleText = 1292;
constexpr int kThanksText = 1293;
constexpr int kClaimText = 1059;
constexpr int kDiamondIcon = 200219;

enum class LoginDayMode { Exactly, AtLeast };

// The login days column is a pair: entry 0 is the mode, entry 1 the number of days.
bool HasDays(const SurveyConfig& survey) {
  return survey.getLoginDaysCount() >= 2;
}

int DaysOf(const SurveyConfig& survey) {
  return ElementOr(survey.getLoginDays(), 1);
}

// With the column {0, 3} a survey is due on login day 3 alone, with {1, 3} from day 3 onwards. An
// incomplete column sets no condition, while an unknown mode is never due.
bool IsDue(const SurveyConfig& survey) {
  if (!HasDays(survey)) return true;

  const int loginDays = GameManager::GetPlayerModule().LoginDays();
  switch (static_cast<LoginDayMode>(survey.getLoginDays(0))) {
    case LoginDayMode::Exactly: return loginDays == DaysOf(survey);
    case LoginDayMode::AtLeast: return loginDays >= DaysOf(survey);
    default: return false;
  }
}

std::optional<SuperItem> AwardOf(const Ref<SurveyConfig>& survey) {
  // Without three award entries there is no award: the box shows no number and DrawSurveyAward
  // stops before it changes anything.
  if (!survey || survey->getAwardCount() < 3) return std::nullopt;
  return SuperItem(survey->getAward());
}

// A box that shows diamonds on a badge, with their number below.
Ref<MessageBoxInfo> NewSurveyBox() {
  auto box = MessageBoxInfo::Get();
  box->icon = "UI/plot_selection/Plot_selection_tanchu_3";
  box->iconScale = 0.8f;
  box->iconUpOffset = 20;
  box->icon1 = IconEx::GetIconPathByIconId(kDiamondIcon);
  box->icon1OffsetY = -5;
  box->showNum = true;
  box->numOffsetY = -85;
  box->okBtnWidth = 448;
  return box;
}

}  // namespace

SurveyModule::SurveyModule() {
  _moduleId = GameModule::Survey;
  _active = true;
}

void SurveyModule::Dispose() {
  _surveyId = kNoSurvey;
  _status = SurveyStatus::None;
  _lastFinishTime = 0;
  _finishSurveyIds.clear();
}

Ref<SurveyConfig> SurveyModule::SurveyData() const {
  return _surveyId == kNoSurvey ? nullptr : StaticDataManager::findData<SurveyConfig>(_surveyId);
}

bool SurveyModule::IsHaveActiveSurvey() const {
  // The status alone is not enough, since a loaded id may have no row in the sheet.
  return _status == SurveyStatus::Active && SurveyData();
}

void SurveyModule::CheckNewActiveSurvey() {
  if (GameManager::GetPlayerModule().GetIsToday(_lastFinishTime)) return;

  const Ref<SurveyConfig> survey = ScanSurveyData();
  _surveyId = survey ? survey->getId() : kNoSurvey;
  // This also replaces the Finish of an earlier day, which would otherwise keep DrawSurveyAward
  // from paying for the new survey.
  _status = survey ? SurveyStatus::Active : SurveyStatus::None;
  ItemHelper::SaveSurvey(0, 0, /*sendAward=*/false);
}

// The first valid survey of a later day than any answered or on offer; failing that, the offer stands while it can.
Ref<SurveyConfig> SurveyModule::ScanSurveyData() const {
  const Ref<SurveyConfig> current = SurveyData();
  SurveyType group = SurveyType::A_TEST;
  int passedDays = current ? std::max(0, DaysOf(*current)) : 0;
  for (const int id : _finishSurveyIds) {
    const auto finished = StaticDataManager::findData<SurveyConfig>(id);
    // A finished survey whose row is gone counts neither for the group nor for the days passed.
    if (!finished) continue;

    if (static_cast<SurveyType>(finished->getEnv()) == SurveyType::A_TEST) group = SurveyType::B_TEST;
    passedDays = std::max(passedDays, DaysOf(*finished));
  }

  // Sheet order decides among the candidates. With a finished A_TEST survey of day 3 and no later
  // one, only B_TEST rows above 3 qualify: of days 1, 3 and 7, the row for 7 is taken if it is
  // valid.
  for (const Ref<SurveyConfig>& survey : StaticDataManager::getSheetDatas<SurveyConfig>()) {
    if (static_cast<SurveyType>(survey->getEnv()) == group && DaysOf(*survey) > passedDays && IsValid(*survey))
      return survey;
  }
  // An offer that was due on one exact login day lapses here once that day has passed.
  return current && IsValid(*current) ? current : nullptr;
}

bool SurveyModule::IsValid(const SurveyConfig& survey) const {
  if (Contains(_finishSurveyIds, survey.getId()) || !IsDue(survey)) return false;
  if (GameManager::Level() < survey.getLevel()) return false;
  // A task id below 1 means that no task is required.
  return survey.getNeedFinishTaskID() < 1 || GameManager::CheckMissionIsOver(survey.getNeedFinishTaskID());
}

void SurveyModule::OnOpenSurvey(int title, int desc, int btndesc, bool hideCloseBtn, bool isSurveyPanel) {
  const Ref<SurveyConfig> survey = isSurveyPanel ? SurveyData() : nullptr;
  const auto box = NewSurveyBox();
  box->title = Localization::Get(survey ? survey->getTittle() : title);
  box->content = Localization::Get(survey ? survey->getContent() : desc);
  // The thanks for a submitted survey shows the diamonds too, so it says how many.
  if (const auto award = AwardOf(SurveyData())) box->numStr = Format("x{0}", award->Cnt());
  box->ok = Localization::Get(btndesc);
  box->showClose = !hideCloseBtn;

  if (hideCloseBtn) {
    // Closing the reward box pays just as the button does. If both callbacks run, the Finish
    // status stops the second.
    box->okCallback = box->closeCallback = {this, &SurveyModule::DrawSurveyAward};
    box->refreshCallback = [](Image& /*badge*/, Image& diamond) {
      GameManager::GetUIDataModule().DiamondFlyStartPos = diamond.GetNode().Position();
    };
  } else {
    box->okCallback = {this, &SurveyModule::ShowServey};
  }
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

void SurveyModule::ShowServey() {
  const Ref<SurveyConfig> survey = SurveyData();
  if (survey && !survey->getHashcode().empty()) {
    // The answer may come late; the survey module lives for the whole run.
    const auto onSuccess = [this](const std::string& /*result*/) {
      OnOpenSurvey(kThanksTitleText, kThanksText, kClaimText, /*hideCloseBtn=*/true, /*isSurveyPanel=*/false);
    };
    // A failure leaves the status alone, so the offer stays open for another try.
    const auto onFail = [](const std::string& result) { Debug::LogError("Survey Fail result=" + result); };
    using SurveyCallback = LarkSdkManager::SurveyCallback;
    LarkSdkManager::GetIns().ShowSurvey(survey->getHashcode(), SurveyCallback(onSuccess), SurveyCallback(onFail),
                                        GameManager::RoleSurvyeInfo());
  }
  // Traced when the survey is started, whatever its outcome, and also when there was no hashcode
  // to open.
  BI::Instance().TraceEvent(BIEvent::kTakesurvey, BI::MapInfo());
}

void SurveyModule::DrawSurveyAward() {
  const auto award = AwardOf(SurveyData());
  if (!award || _status == SurveyStatus::Finish) return;

  // The state changes before the save and the broadcast, so whatever they trigger already sees the
  // survey as finished.
  _status = SurveyStatus::Finish;
  _finishSurveyIds.push_back(_surveyId);
  _lastFinishTime = GameManager::ServerTime();
  ItemHelper::SaveSurvey(award->ID(), award->Cnt(), /*sendAward=*/true);
  BroadcastData(GameEvents::EVENT_REFRESH_SURVEYICON);
  BI::Instance().TraceEvent(BIEvent::kTakesurvey);
}

void SurveyModule::ImportFromJson(const JsonNode* node) {
  const Ref<JsonNode> block = node ? node->GetAttribute(TransactionBlock::SURVEY_DATA) : nullptr;
  // Without a survey block the present state stays as it is; a block without "ids" likewise keeps
  // the present list of finished surveys.
  if (!block) return;

  _surveyId = block->GetAttributeInt("i", kNoSurvey);
  // The status is stored as a number, so the order of the SurveyStatus values must not change. The
  // keys here must match those in ExportToJson.
  _status = static_cast<SurveyStatus>(block->GetAttributeInt("s"));
  _lastFinishTime = block->GetAttributeLong("l");
  if (const Ref<JsonNode> ids = block->GetAttribute("ids")) {
    _finishSurveyIds.clear();
    for (const Ref<JsonNode>& id : ids->Children()) _finishSurveyIds.push_back(id->GetIntValue(kNoSurvey));
  }
}

std::string SurveyModule::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("i", _surveyId);
  json->ExportPrty("s", static_cast<int>(_status));
  json->ExportPrty("l", _lastFinishTime);
  json->ExportPrtyName("ids");
  json->BeginArray();
  for (const int id : _finishSurveyIds) json->ExportIntBlock(id);
  json->EndArray();
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

}  // namespace Tessel
