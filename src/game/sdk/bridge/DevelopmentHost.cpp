/*
 * Stands in for the native SDK with fixed answers, except that a login is a real guest sign-in
 * through QLRequest. Perform first settles the questions that return a value, then passes account
 * calls to ActOnAccount and the rest to Act. Callbacks are answered within the call itself, save
 * for those of a sign-in, which come when its task is done. The session is kept in memory only.
 */
#include "game/sdk/bridge/DevelopmentHost.h"

#include <nlohmann/json.hpp>

#include "game/framework/log/Debug.h"
#include "game/sdk/bridge/QLRequest.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

std::string TestProducts() {
  SdkJson products;
  for (const char* id : {"com.QL.p1", "com.QL.p2", "com.QL.p3"}) {
    // The two prices must agree: 0.99 times 1,000,000 micros is 990000.
    products.push_back({{"productId", id},
                        {"title", id},
                        {"description", id},
                        {"price_currency_code", "USD"},
                        {"price", "$0.99"},
                        {"price_amount_micros", 990000}});
  }
  return WriteMessage(products);
}

}  // namespace

// The questions are matched by method name before the class is looked at, so they get the same
// answer from any wrapper.
BridgeValue DevelopmentHost::Perform(const BridgeCall& call) {
  if (call.method == "isUserLoggedIn") return static_cast<bool>(_session);
  if (call.method == kCheckDependencies) return std::string(kAvailable);
  if (call.method == "getTotalMemory") return std::string("100");
  if (call.method == "getAvailableMemory") return std::string("60");
  if (call.method == "getDistinctId") return std::string("test-id");

  if (call.className == "QLAccountWrapper") {
    ActOnAccount(call);
  } else {
    Act(call);
  }
  return {};
}

void DevelopmentHost::Act(const BridgeCall& call) {
  if (call.method == "install") {
    Debug::Log("[ql] QL SDK installed.");
    return Answer("OnSdkInstallSuccess");
  }
  if (call.method == "buy") {
    // The product is the first argument and the order note the last, however many stand between
    // them. No session or ledger is asked, so a purchase succeeds at once.
    const std::string orderNote = call.Text(Count(call.arguments) - 1);
    return Answer("OnPaymentPurchaseSuccess", WriteMessage({{"product_id", call.Text(0)}, {"order_note", orderNote}}));
  }
  if (call.method == "quaryDeviceLevel") {
    return Answer("OnQueryDeviceLevelSuccess", WriteMessage({{"level", 2}, {"adjustleft", 0}, {"adjustright", 0}}));
  }
  if (call.method == "startHelper") return Answer("OnPaymentInitializeSuccess", TestProducts());
  if (call.method == "showSurvey")
    return Answer("OnQLSurveySubmitError", QLError{.extra = "not implemented"}.ToJsonString());
  if (call.method == "gotoAppStore") return Debug::Log("[larksdk] gotoAppStore NotImplementedException");
  Debug::Log(call.FullName());
}

void DevelopmentHost::ActOnAccount(const BridgeCall& call) {
  if (call.method == "login") {
    // A repeated login reports the same session again instead of signing in anew.
    if (_session) return Answer("OnAccountLoginSuccess", _session->ToJsonString());
    // This second request gets no callback; the sign-in under way reports its own result.
    if (_isSigningIn) return Debug::LogError("[quill game] Another authenticating process is going on.");
    Spawn(this, SignIn());
  } else if (call.method == "logout") {
    // It reports the logout even without a session. A failed sign-in leaves none, and the failure box's retry signs in
    // again only once the logout is reported: without the answer the player would stay on the loading screen.
    if (!std::exchange(_session, nullptr)) Debug::LogError("[quill game] Session has not been activated.");
    Answer("OnAccountLogout");
  } else if (!_session && Contains(ToLower(call.method), "bind")) {
    // Lower case lets the test catch "bind" as well as "getBindSocialInfo". With a session such
    // calls are only logged, and no callback follows.
    Debug::LogError("[quill game] Please login first.");
  } else {
    Debug::Log(call.FullName());
  }
}

Task<> DevelopmentHost::SignIn() {
  _isSigningIn = true;
  const QLRequest::SignIn result = co_await QLRequest::SignInAsGuest();
  _isSigningIn = false;

  // Stored before the callback, so that code running in it already finds "isUserLoggedIn" true.
  // Without a session the error code of the result is reported instead.
  _session = result.session;
  if (!_session) co_return Answer("OnAccountLoginError", QLError{.ErrorCode = result.errorCode}.ToJsonString());
  Answer("OnAccountLoginSuccess", _session->ToJsonString());
}

}  // namespace Tessel
