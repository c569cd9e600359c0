/*
 * Carries store requests to the bridge and turns the store's answers into calls on the delegate.
 * Requests are static functions that check their arguments and return at once; results come later
 * through `Receive`, which picks the delegate's method by the callback's name and reads the JSON
 * message into records. The delegate, shared through the facade's static pointer, has to be set
 * before `StartHelper`, and without it answers are dropped.
 */
#include "game/sdk/wrapper/QLPayment.h"

#include <nlohmann/json.hpp>

#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

// Warns and lets the caller go on, in contrast to `IsGiven`, whose result callers use to refuse.
void WarnIfEmpty(const std::string& argument, std::string_view name) {
  if (argument.empty()) Debug::LogWarningFormat("[quill game] `{0}` is empty, is this really what you want?", name);
}

// An empty product id stops the purchase with an error, while an empty note costs a warning: ("",
// "n") gives false, ("gem", "") gives true.
bool CheckOrder(const std::string& productId, const std::string& orderNote) {
  if (!IsGiven(productId, "[quill game] `productId` must not be empty.")) return false;

  WarnIfEmpty(orderNote, "orderNote");
  return true;
}

// Gives the products that come before a fault.
std::vector<QLProduct> ReadProducts(const std::string& message) {
  std::vector<QLProduct> products;
  try {
    for (const SdkJson& json : ParseMessage(message)) {
      // The values fill `QLProduct` by position. Its first five fields are all strings, so
      // reordering them there would mix up the texts without a compile error. A price of 4990000
      // stands for 4.99.
      products.push_back({TextOf(json, "productId"), TextOf(json, "title"), TextOf(json, "description"),
                          TextOf(json, "price_currency_code"), TextOf(json, "price"),
                          IntegerOf(json, "price_amount_micros")});
    }
  } catch (const std::exception& error) {
    // Products already read are kept: if the second of three entries throws, the list holds one.
    // If the message itself cannot be parsed the list is empty, and `Receive` still passes it to
    // `OnInitializeSuccess`.
    Debug::LogErrorFormat("[larksdk] Failed to parse products info: {0}", error.what());
  }
  return products;
}

// The product key here is `product_id`, whereas the product list above spells it `productId`.
std::vector<QLSubscriptProduct> ReadSubscriptions(const std::string& message) {
  std::vector<QLSubscriptProduct> orders;
  for (const SdkJson& json : ParseMessage(message))
    orders.push_back({TextOf(json, "product_id"), IntegerOf(json, "create_ts")});
  return orders;
}

}  // namespace

void QLPayment::StartHelper(const std::vector<std::string>& productIds) {
  // `SetDelegate` also tells the bridge the host object's name, and `Receive` drops answers while
  // there is no delegate, so starting earlier would lose the result.
  if (!_delegate) return Debug::LogError("[quill game] Please call QLPayment.SetDelegate() first.");

  const std::string ids = WriteMessage(productIds);
  Debug::Log("[quill game] Trying to start payment helper.");
  Debug::LogWarning("[sdk] productids:" + ids);
  kBridge.Call("startHelper", ids);
}

void QLPayment::SetNonConsumptionProductIds(const std::vector<std::string>& productIds) {
  Debug::Log("[quill game] Trying to start payment helper.");
  kBridge.Call("setNonConsumptionProductids", WriteMessage(productIds));
}

void QLPayment::Buy(const std::string& productId, const std::string& orderNote) {
  if (CheckOrder(productId, orderNote)) kBridge.Call("buy", productId, orderNote);
}

// The server id goes between the product and the note. All three are strings, so swapped arguments
// would compile.
void QLPayment::Buy(const std::string& productId, const std::string& serverId, const std::string& orderNote) {
  if (!CheckOrder(productId, orderNote)) return;

  WarnIfEmpty(serverId, "serverId");
  kBridge.Call("buy", productId, serverId, orderNote);
}

void QLPayment::paymentServerApi(const std::string& purchaseDataJson) {
  // An empty text is warned about but still sent.
  WarnIfEmpty(purchaseDataJson, "purchaseDataJson");
  kBridge.Call("paymentServerApi", purchaseDataJson);
}

void QLPayment::Receive(const std::string& callback, const std::string& message) {
  // These two are logged before the delegate check, so they leave a trace even when nobody is
  // there to be told.
  if (callback == "OnPaymentInitializeError") Debug::Log("OnPaymentInitializeError:" + message);
  if (callback == "OnPaymentPurchaseSuccess") Debug::Log("{QLPayment.OnPurchaseSuccess()}" + message);
  if (!_delegate) return;

  if (callback == "OnPaymentInitializeSuccess") return _delegate->OnInitializeSuccess(ReadProducts(message));
  if (callback == "OnPaymentInitializeError") return _delegate->OnInitializeError(QLError::Parse(message));
  if (callback == "OnPaymentPurchaseSuccess") return OnPaymentPurchaseSuccess(message);
  if (callback == "OnPaymentPurchaseError") return _delegate->OnPurchaseError(QLError::Parse(message));
  // Names are compared exactly, and this one starts with a small letter. A callback that matches
  // none of them is ignored.
  if (callback == "onCheckOnGoingSubScriptOrder") _delegate->OnCheckOngoingSubscriptOrders(ReadSubscriptions(message));
}

// Relies on `Receive` having checked `_delegate`. If the message cannot be read, the error is
// logged and the delegate is not called.
void QLPayment::OnPaymentPurchaseSuccess(const std::string& message) {
  std::string productId;
  std::string orderNote;
  try {
    const SdkJson json = ParseMessage(message);
    productId = TextOf(json, "product_id");
    orderNote = TextOf(json, "order_note");
  } catch (const std::exception& error) {
    return Debug::LogErrorFormat("[quill game] Purchase failed: {0}.", error.what());
  }
  // Called outside the try block, so that an exception from the delegate's own code is not
  // reported as an unreadable message.
  _delegate->OnPurchaseSuccess(productId, orderNote);
}

}  // namespace Tessel
