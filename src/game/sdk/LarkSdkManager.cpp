/*
 * Forwards the game's account and store calls to the SDK wrapper and keeps the callbacks that wait
 * for an answer. Requests go out through static wrapper calls that return no result here; answers
 * arrive at SdkListener, which all the wrapper's services share as their delegate. Installation
 * happens inside the first GetIns, while payment is set up separately by InitSdkPayment. A
 * callback is therefore stored before its request is sent.
 */
#include "game/sdk/LarkSdkManager.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/role/RoleModule.h"
#include "game/net/login/PlayerModule.h"
#include "game/sdk/SdkListener.h"
#include "game/sdk/wrapper/QLSdkUtils.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/payment/BankPay.h"

namespace Tessel {
namespace {

Task<> ReportPlayer() {
  const std::optional<PaymentLogVO> payments = co_await BankPay::RequestPaymentLog();
  // Without a payment log nothing is reported, since the paid flag would be unknown.
  if (!payments) co_return;

  LarkSdkManager& sdk = LarkSdkManager::GetIns();
  // The server id and VIP level are fixed texts. A player counts as paid as soon as the log has a
  // first payment time.
  sdk.LogUserInfoUpdate({.serverId = "1",
                         .userId = sdk.GetUserSession()->Lkid,
                         .userName = GameManager::GetPlayerModule().Name(),
                         .userLevel = ToText(GameManager::GetRoleModule().Level()),
                         .userVipLevel = "0",
                         .isPaidUser = !payments->firstPayTime.empty()});
}

}  // namespace

// The installation may answer at once, and its handlers ask for the manager again.
LarkSdkManager& LarkSdkManager::GetIns() {
  static LarkSdkManager ins;
  static bool isCreated = false;
  // The flag is set before the installation runs, so a nested call finds it true and returns the
  // finished object. Installing from the constructor instead would re-enter the initialization of
  // the static, which is undefined behavior.
  if (!std::exchange(isCreated, true)) ins.CreateHostAndInstall();
  return ins;
}

void LarkSdkManager::CreateHostAndInstall() {
  const Handle<Node> host = Node::Create("LarkSdkManager");
  host->AddComponent<QLSdk>();
  host->AddComponent<QLAccount>();
  host->AddComponent<QLSurvey>();
  host->AddComponent<QLAppRate>();

  // The delegates are set before Install, because an answer given during the installation would
  // otherwise find no listener.
  SdkListener* listener = &SdkListener::Instance();
  QLSdk::SetDelegate(listener);
  QLAccount::SetDelegate(listener);
  QLSurvey::SetDelegate(listener);
  QLAppRate::SetDelegate(listener);
  QLSdk::Install();
}

void LarkSdkManager::StartUp() {
  Debug::Log("StartUp");
}
bool LarkSdkManager::GetSDKEnv() const {
  return QLSdk::Environment;
}
void LarkSdkManager::SetGameLanguage(QLLanguage language) {
  QLSdk::setGameLanguage(language);
}
std::string LarkSdkManager::GetCountry() const {
  return QLSdkUtils::GetCountry();
}

void LarkSdkManager::LogLarkError(const QLError& error) const {
  // Joins code and details with a bar, so code 5 would log as 5| followed by the JSON text.
  Debug::LogError(ToText(error.ErrorCode) + "|" + error.ToJsonString());
}

void LarkSdkManager::ShowMobileHint() const {
  GameManager::ShowHint("Available only in the mobile terminal.");
}

void LarkSdkManager::OpenSession() {
  const bool isLoggedIn = QLAccount::IsUserLoggedIn();
  Debug::LogFormat("[call sdk login] isLoggedIn:{0}", isLoggedIn);
  // Both the cached and the guest login take the same path as an explicit one, so they differ only
  // in the account type.
  OnLogin(isLoggedIn ? QLAccountType::LKAccountTypeCache : QLAccountType::LKAccountTypeExpress);
}

void LarkSdkManager::OnLogin(QLAccountType type) {
  QLAccount::Login(type);
}

void LarkSdkManager::Logout(Action callback) {
  // There is a single slot: a second logout request replaces a callback that is still waiting.
  logoutCallback = std::move(callback);
  QLAccount::Logout();
}

void LarkSdkManager::BindAccount(QLAccountType type) {
  QLAccount::BindAccount(type);
}
void LarkSdkManager::BindOrLogin(QLAccountType type) {
  QLAccount::BindOrLogin(type);
}

void LarkSdkManager::BindOrLoginFB(Callback<void(bool)> callback) {
  // Also a single slot, filled before the login starts so that an early answer finds it.
  bindOrLoginSuccessCallback = std::move(callback);
  BindOrLogin(QLAccountType::LKAccountTypeFacebook);
}

void LarkSdkManager::GetBindInfo() {
  QLAccount::GetBindInfo();
}
Ref<QLSession> LarkSdkManager::GetUserSession() const {
  return QLAccount::Session();
}
void LarkSdkManager::StartGameServer() {
  QLSdk::startGameServer();
}
void LarkSdkManager::EndGameServer() {
  QLSdk::endGameServer();
}
void LarkSdkManager::LogUserInfoUpdate() {
  // Returns without waiting for the report, which goes out only after the payment log has come in.
  Spawn(nullptr, ReportPlayer());
}
void LarkSdkManager::LogUserInfoUpdate(const QLUserInfo& user) {
  QLSdk::LogUserInfoUpdate(user);
}

void LarkSdkManager::InitSdkPayment() {
  QLPayment::SetDelegate(&SdkListener::Instance());
  // Hands over the products the bank module knows at this moment, so its product list must be
  // there before the call.
  QLPayment::StartHelper(ProductIds());
}

std::vector<std::string> LarkSdkManager::ProductIds() const {
  return GameManager::GetBankModule().ProductIds();
}

void LarkSdkManager::Buy(const PayReqVO& vo, PayCallback callback) {
  Debug::Log("purchase request:" + vo.productId);
  // Queued before the purchase starts, so an immediate answer finds its callback. Two buys of one
  // product make two entries, kept in order.
  if (!vo.productId.empty()) payCallback.emplace_back(vo.productId, std::move(callback));

  const std::string& serverId = GameManager::GetPlayerModule().PaymentServerId();
  // A player without a payment server id buys through the wrapper's shorter call; otherwise the id
  // travels with the order.
  if (serverId.empty()) return QLPayment::Buy(vo.productId, vo.orderNote);
  Buy(vo.productId, serverId, vo.orderNote);
}

// Queues no callback, so a direct caller gets no answer through payCallback.
void LarkSdkManager::Buy(const std::string& productId, const std::string& serverId, const std::string& orderNote) {
  Debug::Log("purchase request:" + productId);
  QLPayment::Buy(productId, serverId, orderNote);
}

void LarkSdkManager::UpdateFormattedPrice(const QLProduct& product) {
  // Passes on the store's ready-made price text together with the plain price and its currency
  // code.
  BankPay::UpdateFormatPrice(product.ProductId, product.FormattedPrice, product.Price, product.PriceCurrencyCode);
}

void LarkSdkManager::SetNonConsumptionProductIds(const std::vector<std::string>& productIds) {
  Debug::Log("purchase request:");
  QLPayment::SetNonConsumptionProductIds(productIds);
}

void LarkSdkManager::CheckOngoingSubscriptOrders() {
  QLPayment::checkOngoingSubscriptOrders();
}

}  // namespace Tessel
