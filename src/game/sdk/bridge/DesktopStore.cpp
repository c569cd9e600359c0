#include "game/sdk/bridge/DesktopStore.h"

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/device/Preferences.h"
#include "engine/http/Http.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/sdk/SdkErrors.h"
#include "game/sdk/bridge/DesktopBridge.h"
#include "game/sdk/wrapper/QLSettings.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

constexpr float kTimeoutSeconds = 10;
constexpr float kFirstPauseSeconds = 1;
constexpr float kLongestPauseSeconds = 30;
constexpr int kHttpOk = 200;
constexpr size_t kOrderIdBytes = 16;
constexpr double kMicrosPerUnit = 1e6;
constexpr std::string_view kPriceKey = "price=";
constexpr const char* kUnfinishedKey = "sdk.unfinishedPurchases";
// Orders that the ledger has not yet answered: it may hold them or not.
constexpr const char* kUnwrittenKey = "sdk.unwrittenOrders";

// This store has no catalogue of its own, so it charges the price that the order note states.
int64_t PriceMicros(const std::string& orderNote) {
  for (const std::string& entry : Split(orderNote, ';')) {
    if (entry.starts_with(kPriceKey))
      return ToInt64(ParseDouble(entry.substr(kPriceKey.size())) * kMicrosPerUnit + 0.5);
  }
  return 0;
}

// Whether the ledger holds the order; empty when no reply came or none that can be read, which says nothing of it. A
// refusal comes with status 200.
Task<std::optional<bool>> WriteToLedger(std::string sessionKey, std::string orderId, std::string productId,
                                        int64_t micros) {
  const std::string entry = WriteMessage(
      {{"session_key", sessionKey}, {"order_id", orderId}, {"product_id", productId}, {"price_amount_micros", micros}});
  HttpRequest request =
      HttpRequest::Post(QLSettings::Instance().accountUrl + "/store/purchase", entry, "application/json");
  request.timeoutSeconds = kTimeoutSeconds;

  const HttpResponse response = co_await Http::Send(request);
  SdkJson reply = SdkJson::parse(response.body, nullptr, /*allow_exceptions=*/false);
  if (response.status != kHttpOk || !reply.is_object() || !reply.contains("success")) co_return std::nullopt;
  co_return reply["success"] == true;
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

  const Order order{.id = ToHex(SecureRandomBytes(kOrderIdBytes)),
                    .account = _bridge.Session()->Lkid,
                    .productId = productId,
                    .orderNote = orderNote,
                    .priceMicros = PriceMicros(orderNote)};
  std::vector<Order> unwritten = Unwritten();
  unwritten.push_back(order);
  SetUnwritten(unwritten);
  co_await Settle(order, behaviour, /*isAwaited=*/true);
}

Task<> DesktopStore::ReportUnfinished() {
  co_await NextFrame();
  for (const std::string& purchase : Unfinished()) co_await Report(purchase);

  // Left by a run that closed before the ledger answered.
  for (const Order& order : Unwritten()) {
    if (!Contains(_idsBeingWritten, order.id))
      Spawn(&_bridge, Settle(order, Behaviour::AnswerAtOnce, /*isAwaited=*/false));
  }
}

// Hands the order on once the ledger has answered: as paid, or refused to the buyer who waits for it, if any.
Task<> DesktopStore::Settle(Order order, Behaviour behaviour, bool isAwaited) {
  _idsBeingWritten.push_back(order.id);
  const LedgerAnswer answer = co_await WriteUntilAnswered(order);
  RemoveFirst(_idsBeingWritten, order.id);

  std::vector<Order> unwritten = Unwritten();
  if (std::erase_if(unwritten, [&](const Order& kept) { return kept.id == order.id; }) == 0) co_return;
  SetUnwritten(unwritten);

  if (answer == LedgerAnswer::Refused) {
    if (!isAwaited) co_return Debug::LogWarning("The ledger refused an order of an earlier run: ", order.productId);
    co_return Refuse(PayErrorCode::FailedToConnectPaymentServer, order.productId, order.orderNote);
  }

  const std::string purchase = WriteMessage({{"product_id", order.productId}, {"order_note", order.orderNote}});
  std::vector<std::string> unfinished = Unfinished();
  unfinished.push_back(purchase);
  SetUnfinished(unfinished);

  if (behaviour == Behaviour::AnswerLate) co_await WaitRealSeconds(kLateSeconds);
  if (behaviour != Behaviour::AnswerAtNextStart) co_await Report(purchase);
}

// A write without a reply may have been recorded or not, so it is sent again, under the same id, until the ledger
// answers. A refusal of a key that a sign-in has replaced meanwhile says nothing of the order either.
Task<DesktopStore::LedgerAnswer> DesktopStore::WriteUntilAnswered(Order order) {
  for (float pause = kFirstPauseSeconds;; pause = std::min(2 * pause, kLongestPauseSeconds)) {
    if (!IsSignedInAs(order.account))
      co_await WaitUntil([this, account = order.account] { return IsSignedInAs(account); });

    const std::string key = _bridge.Session()->SessionKey;
    const std::optional<bool> isRecorded = co_await WriteToLedger(key, order.id, order.productId, order.priceMicros);
    if (isRecorded == true) co_return LedgerAnswer::Recorded;

    if (isRecorded == false) {
      if (_bridge.IsLoggingIn()) co_await WaitUntil([this] { return !_bridge.IsLoggingIn(); });
      if (IsSignedInAs(order.account) && _bridge.Session()->SessionKey == key) co_return LedgerAnswer::Refused;
    }
    co_await WaitRealSeconds(pause);
  }
}

bool DesktopStore::IsSignedInAs(const std::string& account) const {
  return _bridge.Session() && _bridge.Session()->Lkid == account;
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

std::vector<DesktopStore::Order> DesktopStore::Unwritten() const {
  const std::string lines = Preferences::GetString(kUnwrittenKey);
  if (lines.empty()) return {};

  std::vector<Order> orders;
  for (const std::string& line : Split(lines, '\n')) {
    try {
      const SdkJson order = ParseMessage(line);
      orders.push_back({.id = TextOf(order, "order_id"),
                        .account = TextOf(order, "account"),
                        .productId = TextOf(order, "product_id"),
                        .orderNote = TextOf(order, "order_note"),
                        .priceMicros = IntegerOf(order, "price_amount_micros")});
    } catch (const std::exception& error) {
      Debug::LogError("An unwritten order cannot be read: ", error.what());
    }
  }
  return orders;
}

void DesktopStore::SetUnwritten(const std::vector<Order>& orders) const {
  std::vector<std::string> lines;
  lines.reserve(orders.size());
  for (const Order& order : orders) {
    lines.push_back(WriteMessage({{"order_id", order.id},
                                  {"account", order.account},
                                  {"product_id", order.productId},
                                  {"order_note", order.orderNote},
                                  {"price_amount_micros", order.priceMicros}}));
  }
  Preferences::SetString(kUnwrittenKey, Join(lines, "\n"));
}

}  // namespace Tessel
