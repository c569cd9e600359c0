/*
 * Carries the SDK's answers into the game. A finished install sets the language and opens a
 * session; a successful login starts the game server, broadcasts the new state and asks for the
 * bind information, while a failed one ends in a box that leads to a logout and a new session.
 * Answers that somebody waits for go through callbacks kept in LarkSdkManager, which have to be
 * stored there before the answer arrives. Purchases are matched to a waiting buy by product id,
 * and a successful one without a buyer goes to BankPay for repair.
 */
#include "game/sdk/SdkListener.h"

#include "engine/base/Task.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/net/NetManager.h"
#include "game/net/account/AccountManager.h"
#include "game/net/connection/UnsavedProgress.h"
#include "game/net/panels/NetHint.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/SdkErrors.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/shop/payment/BankPay.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

using WaitingBuys = std::vector<std::pair<std::string, LarkSdkManager::PayCallback>>;

LarkSdkManager& Manager() {
  return LarkSdkManager::GetIns();
}

// The SDK may fail before any panel can be loaded, which the loading screen's arrival ends. Closing the box retries
// too: nothing else could be done on that screen.
Task<> ShowRetry(int64_t code, Action retry) {
  // Code and retry are taken by value, so the coroutine keeps its own copies while it waits, after
  // the caller has returned.
  co_await WaitUntil([] { return static_cast<bool>(UICollection::GetIns().FindPanel(UIPanel::Loading)); });
  ShowNetHint({.errorText = AccountError::GetErrDes(code), .errorCode = code, .onOk = retry, .onCancel = retry});
}

void ShowRetryLogin(int64_t code) {
  // The session is opened inside the callback given to Logout and not on the next line, so that it
  // follows the end of the logout instead of overlapping it.
  Spawn(nullptr, ShowRetry(code, [] { Manager().Logout([] { Manager().OpenSession(); }); }));
}

// The account server could keep nothing of the sign-in: a full disk is no account error, and is told in its own words.
Task<> ShowNotStoredWhenLoaded(std::string reason) {
  // The reason is held as a copy: ShowNotStored gets a reference into the SDK's error, which may
  // be gone before the loading panel appears.
  co_await WaitUntil([] { return static_cast<bool>(UICollection::GetIns().FindPanel(UIPanel::Loading)); });
  UnsavedProgress::OnLoginNotStored(reason, [] { Manager().Logout([] { Manager().OpenSession(); }); });
}

void ShowNotStored(const std::string& reason) {
  Spawn(nullptr, ShowNotStoredWhenLoaded(reason));
}

// Serves plain login and bind-or-login alike, so both start the game server and trace the event. A
// session of another type passes false, so the express state is reported in both directions.
void HandleLoginSuccess(const QLSession& session) {
  AccountManager::Instance().UpdateExpressAccount(session.AccountType == QLAccountType::LKAccountTypeExpress);
  Manager().StartGameServer();
  BI::Instance().TraceEvent(BIEvent::kSdkLoginSuccess, {{BIKey::kLkid, session.Lkid}});
}

// The oldest buy of that product; an answer that names no product is for the oldest of all.
LarkSdkManager::PayCallback TakeBuyer(WaitingBuys& buys, const std::string& productId) {
  // With buys for "a", "b" and "a" waiting, "a" or an empty id takes the first entry and leaves
  // "b" and the later "a"; "c" finds nothing. On an empty list begin() equals end(), so the check
  // below covers that case as well.
  const auto buy =
      productId.empty() ? buys.begin() : std::ranges::find(buys, productId, &WaitingBuys::value_type::first);
  if (buy == buys.end()) return nullptr;

  // The callback is copied out first because erase destroys the entry that holds it. The caller
  // runs it once the entry is gone, so a further answer for the same product reaches the next buy
  // in line.
  LarkSdkManager::PayCallback buyer = buy->second;
  buys.erase(buy);
  return buyer;
}

}  // namespace

SdkListener& SdkListener::Instance() {
  static SdkListener listener;
  return listener;
}

void SdkListener::LogError(const QLError& error) {
  Manager().LogLarkError(error);
}

void SdkListener::OnSdkInstallSuccess(const std::string& message) {
  Manager().SetGameLanguage(QLLanguage::English);
  Manager().OpenSession();
  Debug::LogFormat("[larksdk] SDK successfully installed, message: {0}.", message);
}

void SdkListener::OnSdkInstallError(const QLError& error) {
  Debug::Log("Error code: " + ToText(error.ErrorCode));
  // Retrying means installing again, not logging out as after a failed login, because a session is
  // opened only once the install has succeeded.
  Spawn(nullptr, ShowRetry(error.ErrorCode, QLSdk::Install));
}

void SdkListener::OnReceiveNotificationMessage(const std::string&, bool, const std::string& message) {
  Debug::Log("OnReceiveNotificationMessage:" + message);
}

void SdkListener::OnPushNotificationClickBack(const std::string& message) {
  Debug::Log("OnPushNotificationClickBack:" + message);
}

void SdkListener::OnSdkPushRegisterReadyMessage(bool isRegister, const std::string&) {
  Debug::Log("OnQLSdkPushRegisterReadyMessage:" + ToText(isRegister));
}

void SdkListener::OnReceiveMarketingMessage(const std::string& message) {
  Debug::Log("OnReceiveMarketingMessage:" + message);
}

void SdkListener::OnLoginSuccess(const QLSession& session) {
  Debug::LogFormat("[sdk login success callback] lkid:{0}", session.Lkid);
  HandleLoginSuccess(session);
  // Broadcast after HandleLoginSuccess, so that receivers run when the account type has already
  // been passed to AccountManager.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_USER_LOGIN_State);
  Manager().GetBindInfo();
}

void SdkListener::OnLoginError(const QLError& error) {
  LogError(error);
  // Both conditions count: the extra text is the reason to be shown, so a NotStoredCode without
  // one falls through to the ordinary retry box.
  if (error.ErrorCode == NetManager::NotStoredCode && !error.GetExtra().empty()) {
    return ShowNotStored(error.GetExtra());
  }
  ShowRetryLogin(error.ErrorCode);
}

void SdkListener::OnLogout() {
  Debug::Log("[sdk OnLogout success callback]");
  // The member is emptied before the callback runs. A callback that stores a new one for a later
  // logout therefore keeps it; clearing afterwards would wipe it out.
  std::exchange(Manager().logoutCallback, nullptr)();
}

void SdkListener::OnBindAccountSuccess(const QLSession& session) {
  Debug::LogFormat("[sdk bind success callback] lkid:{0}", session.Lkid);
}

void SdkListener::OnBindOrLoginWithAgainConfirm(const std::string& lkid) {
  Debug::LogFormat("[sdk OnBindOrLoginWithAgainConfirm callback] lkid:{0}", lkid);
}

void SdkListener::OnBindOrLoginSuccess(bool isBind, const QLSession& session) {
  Debug::LogFormat("[sdk OnBindOrLoginSuccess callback] lkid:{0}, email:{1}", session.Lkid, session.Email);
  HandleLoginSuccess(session);
  // Unlike the logout callback this one stays in place after the call and also serves later
  // answers.
  Manager().bindOrLoginSuccessCallback(isBind);
}

void SdkListener::OnGetBindInfoSuccess(const std::string& uid, const std::vector<QLSocialInfo>& socialDetail,
                                       const std::string& email) {
  Debug::LogFormat("[sdk OnGetBindInfoSuccess callback] uid:{0}, email:{1}", uid, email);
  for (const QLSocialInfo& info : socialDetail) {
    Debug::LogFormat("AccountType:{0}\nSnsId:{1}\nSnsName:{2}\n", info.AccountType, info.SnsId, info.SnsName);
  }
}

void SdkListener::OnResetPasswordSuccess(const std::string& lkid) {
  Debug::LogFormat("[sdk OnResetPasswordSuccess callback] lkid:{0}", lkid);
}

void SdkListener::OnInitializeSuccess(const std::vector<QLProduct>& products) {
  Debug::Log("QLPayment.IDelegate.OnInitializeSuccess -> count:" + ToText(products.size()));
  for (const QLProduct& product : products) {
    Manager().UpdateFormattedPrice(product);
    Debug::Log(product.ProductId, product.PriceCurrencyCode, product.FormattedPrice, product.Price, product.Title,
               product.Description);
  }
}

void SdkListener::OnPurchaseSuccess(const std::string& productId, const std::string& orderNote) {
  Debug::Log("purchase success:" + productId);
  const PayRespVO purchase{{productId, orderNote}};
  // No buyer is found when, for example, a second success arrives for a buy whose entry the first
  // one has already removed.
  if (const auto buyer = TakeBuyer(Manager().payCallback, productId)) return buyer(purchase);

  Debug::Log("need repair:" + productId);
  BankPay::RepairOrder(purchase);
}

void SdkListener::OnPurchaseError(const QLError& error) {
  LogError(error);
  // An error without payment details gets a default QLPaymentError, whose empty product id makes
  // TakeBuyer choose the oldest waiting buy.
  const auto [productId, orderNote] = error.paymentError.value_or(QLPaymentError());
  TakeBuyer(Manager().payCallback, productId)({{productId, orderNote}, error.ErrorCode, error.ToJsonString()});
}

void SdkListener::OnSurveySubmitSuccess(const std::string& message) {
  Debug::Log("[larksdk] OnSurveySubmitSuccess = " + message);
  std::exchange(Manager().surveySuccessCallback, nullptr)(message);
}

void SdkListener::OnSurveySubmitFail(const QLError& error) {
  Debug::Log("[larksdk] OnSurveySubmitFail error code = " + ToText(error.ErrorCode));
  Debug::Log("[larksdk] OnSurveySubmitFail json = " + error.ToJsonString());
  std::exchange(Manager().surveyFailCallback, nullptr)(error.ToJsonString());
}

}  // namespace Tessel
