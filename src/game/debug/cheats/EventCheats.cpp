/*
 * Developer commands for mail, sign-in, notices, surveys, festivals and the shop, mostly to put a
 * feature back into an earlier state so it can be played through again. The state lives in each
 * feature's own module or manager, and the methods here only choose the call to make. Where other
 * parts of the game have to notice the change, an event is broadcast after it; the shop switches
 * report their result in a hint instead.
 */
#include "engine/base/Task.h"
#include "game/debug/GMFuncClass.h"
#include "game/events/candy/CandyManager.h"
#include "game/events/flower/FlowerFestivalManager.h"
#include "game/events/mail/MailModule.h"
#include "game/events/notices/NoticeModule.h"
#include "game/events/partner/PartnerManager.h"
#include "game/events/signin/SignInModule.h"
#include "game/events/survey/SurveyModule.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/net/login/PlayerModule.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/wrapper/QLSettings.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/shop/payment/BankPay.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

constexpr int kClientPayText = 370335;
constexpr int kCheckpointShownText = 370336;
constexpr int kTierCooldownText = 370337;
constexpr int kCheckpointCooldownText = 370338;
constexpr int kOffersRepeatText = 370339;

constexpr int kOfferHintSize = 60;

// The change is signed, so adding and taking away share one path. The broadcast comes second, so
// that listeners read the new count.
void ChangeUnreadMails(int change) {
  MailModule::Get().AddUnreadForGM(change);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAIL_HAS_UNREAD);
}

// Success shows the message both as a hint and in a box, while a failure shows the box alone.
void OnSurveyDone(const std::string& message) {
  GameManager::ShowHint(message);
  GameManager::ShowMessageBox(message, "success", /*icon=*/"", {});
}

void OnSurveyFailed(const std::string& error) {
  GameManager::ShowMessageBox(error, "error", /*icon=*/"", {});
}

}  // namespace

void GMFuncClass::GetMailPanel() {
  MailModule::Get().GetMailsFromServer();
}

void GMFuncClass::AddMailCount() {
  ChangeUnreadMails(1);
}

void GMFuncClass::SubMailCount() {
  ChangeUnreadMails(-1);
}

void GMFuncClass::ClearSignInStatus() {
  // Called without a date here; the #lastsigndate command passes one to the same method.
  GameManager::GetSignInModule().ResetExportData();
}

void GMFuncClass::ForceGetNotice() {
  NoticeModule& notices = NoticeModule::Get();
  // Starts the request and does not wait for the answer, so the notices are not yet there when the
  // command returns.
  Spawn(&notices, notices.GetNoticeFormServer());
}

void GMFuncClass::AddedLoginDays() {
  GameManager::GetPlayerModule().AddLoginDays();
  // The survey record is cleared after the day count has grown, so the check its broadcast asks
  // for meets the new count.
  ResetSurveyRecord();
}

void GMFuncClass::ResetSurveyRecord() {
  // The finish time must be back at 0 before the broadcast, or listeners would check the survey
  // against the old time.
  GameManager::GetSurveyModule().SetLastFinishTime(0);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_CHECK_SURVEYSTATUS);
}

void GMFuncClass::ShowServey() {
  // The survey to show comes from the settings, not from the player's progress. One of the two
  // callbacks reports the outcome.
  LarkSdkManager::GetIns().ShowSurvey(QLSettings::Instance().testSurveyId, OnSurveyDone, OnSurveyFailed,
                                      GameManager::RoleSurvyeInfo());
}

void GMFuncClass::ResetCandy() {
  CandyManager::Instance().Reset();
}

void GMFuncClass::ResetPartner() {
  PartnerManager::Instance().Reset();
}

void GMFuncClass::ResetFlowerFestival() {
  FlowerFestivalManager::Instance().ResetFlowerForGM();
}

void GMFuncClass::BankClearStatus() {
  GameManager::GetBankModule().ResetExportDataForGM();
}

void GMFuncClass::BankResetToYestoday() {
  GameManager::GetBankModule().ResetExportDataToYestodayForGM();
}

void GMFuncClass::ResetDiscountPro() {
  DiscountProManager::Instance().Reset();
}

void GMFuncClass::ClientPay() {
  BankPay::clientPay = !BankPay::clientPay;
  // Read after the flip, so the hint tells the state now in force.
  GameManager::ShowHint(Localization::Get(kClientPayText, BankPay::clientPay), kOfferHintSize);
}

void GMFuncClass::ShowCheckDebugCD() {
  // A reference to the manager's own field. With a plain bool the flip would change a copy and be
  // lost.
  bool& isShown = DiscountProManager::Instance().showCheckDebugCD;
  isShown = !isShown;
  GameManager::ShowHint(Localization::Get(kCheckpointShownText, isShown), kOfferHintSize);
}

void GMFuncClass::SetPackageLevelCD() {
  DiscountProManager::Instance().UpdatePackageLevelCD();
  // Both cooldown commands show the same RESET_CD, each under its own text.
  GameManager::ShowHint(Localization::Get(kTierCooldownText, DiscountProManager::RESET_CD), kOfferHintSize);
}

void GMFuncClass::SetCheckPointCD() {
  DiscountProManager::Instance().UpdateCheckPointCD();
  GameManager::ShowHint(Localization::Get(kCheckpointCooldownText, DiscountProManager::RESET_CD), kOfferHintSize);
}

void GMFuncClass::SetAllPackageLoop() {
  DiscountProManager::Instance().SetAllPackageLoop();
  GameManager::ShowHint(Localization::Get(kOffersRepeatText), kOfferHintSize);
}

}  // namespace Tessel
