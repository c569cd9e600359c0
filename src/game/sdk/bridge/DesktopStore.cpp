#include "game/sdk/bridge/DesktopStore.h"

#include "engine/device/Preferences.h"
#include "engine/http/Http.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/sdk/SdkErrors.h"
#include "game/sdk/bridge/DesktopBridge.h"
#include "game/sdk/wrapper/QLSettings.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

constexpr float kTimeoutSeconds = 10;
constexpr double kMicrosPerUnit = 1e6;
constexpr std::string_view kPriceKey = "price=";
constexpr const char* kUnfinishedKey = "sdk.unfinishedPurchases";

// This store has no catalogue of its own, so it charges the price that the order note states.
int64_t PriceMicros(const std::string& orderNote) {
  for (const std::string& entry : Split(orderNote, ';')) {
    if (entry.starts_with(kPriceKey))
      return ToInt64(ParseDouble(entry.substr(kPriceKey.size())) * kMicrosPerUnit + 0.5);
  }
  return 0;
}

Task<bool> WriteToLedger(std::string sessionKey, std::string productId, int64_t micros) {
  const std::string entry =
      WriteMessage({{"session_key", sessionKey}, {"product_id", productId}, {"price_amount_micros", micros}});
  HttpRequest request =
      HttpRequest::Post(QLSettings::Instance().accountUrl + "/store/purchase", entry, "application/json");
  request.timeoutSeconds = kTimeoutSeconds;

  const HttpResponse response = co_await Http::Send(request);
  SdkJson reply = SdkJson::parse(response.body, nullptr, /*allow_exceptions=*/false);
  co_return reply.is_object() && reply["success"] == true;
}

}  // namespace

BridgeValue DesktopStore::Perform(const BridgeCall& call) {
  if (call.method == "canMakePurchases") return true;

  if (call.method == "buy") Spawn(&_bridge, Buy(call.Text(0), call.Text(Count(call.arguments) - 1)));
  if (call.method == "startHelper") _bridge.AnswerLater("OnPaymentInitializeSuccess", "[]");
  if (call.method == "checkOngoingSubscripthonOrders") _bridge.AnswerLater("onCheckOnGoingSubScriptOrder", "[]");
  if (call.method == "tryCompleteUnFinishPayWithHands") Spawn(&_bridge, ReportUnfinished());
  return {};
}

Task<> DesktopStore::Buy(std::string productId, std::string orderNote) {
  const Behaviour behaviour = _behaviour;
  if (behaviour == Behaviour::Cancel) co_return Refuse(PayErrorCode::GoogleIabUserCanceled, productId, orderNote);
  if (!_bridge.Session()) co_return Refuse(PayErrorCode::UnsuccessfulPaymentUnLogin, productId, orderNote);

  const bool isPaid = co_await WriteToLedger(_bridge.Session()->SessionKey, productId, PriceMicros(orderNote));
  if (!isPaid) co_return Refuse(PayErrorCode::FailedToConnectPaymentServer, productId, orderNote);

  const std::string purchase = WriteMessage({{"product_id", productId}, {"order_note", orderNote}});
  std::vector<std::string> unfinished = Unfinished();
  unfinished.push_back(purchase);
  SetUnfinished(unfinished);

  if (behaviour == Behaviour::AnswerLate) co_await WaitRealSeconds(kLateSeconds);
  if (behaviour != Behaviour::AnswerAtNextStart) co_await Report(purchase);
}

Task<> DesktopStore::ReportUnfinished() {
  co_await NextFrame();
  for (const std::string& purchase : Unfinished()) co_await Report(purchase);
}

void DesktopStore::Refuse(PayErrorCode code, const std::string& productId, const std::string& orderNote) {
  const std::string order = WriteMessage({{"product_id", productId}, {"order_note", orderNote}});
  _bridge.AnswerLater("OnPaymentPurchaseError", WriteMessage({{"errorCode", code}, {"paymentError", order}}));
}

// Nothing is reported twice, however late its own answer comes. Between two logins there is no save to take the goods,
// so the purchase stays on the device until a map is up.
Task<> DesktopStore::Report(std::string purchase) {
  if (ModuleConst::Isloading) co_await WaitUntil([] { return !ModuleConst::Isloading; });

  std::vector<std::string> unfinished = Unfinished();
  if (!RemoveFirst(unfinished, purchase)) co_return;

  SetUnfinished(unfinished);
  _bridge.Answer("OnPaymentPurchaseSuccess", purchase);
}

std::vector<std::string> DesktopStore::Unfinished() const {
  const std::string lines = Preferences::GetString(kUnfinishedKey);
  return lines.empty() ? std::vector<std::string>() : Split(lines, '\n');
}

void DesktopStore::SetUnfinished(const std::vector<std::string>& purchases) const {
  Preferences::SetString(kUnfinishedKey, Join(purchases, "\n"));
}

}  // namespace Tessel
