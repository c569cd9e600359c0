/*
 * Declares the store module and the interface through which it reports. A game implements the
 * delegate, hands it to `SetDelegate` and then calls `StartHelper`; products, purchases and errors
 * come back through `Receive`. The requests are static and go to the bridge without an instance.
 */
#pragma once

#include "game/sdk/wrapper/QLFacade.h"

namespace Tessel {

class QLPaymentDelegate {
 public:
  virtual void OnInitializeSuccess(const std::vector<QLProduct>& products) = 0;
  virtual void OnInitializeError(const QLError& error) = 0;
  virtual void OnPurchaseSuccess(const std::string& productId, const std::string& orderNote) = 0;
  virtual void OnPurchaseError(const QLError& error) = 0;
  // Has an empty body, so a delegate without interest in subscriptions need not override it.
  virtual void OnCheckOngoingSubscriptOrders(const std::vector<QLSubscriptProduct>& orders) {}

 protected:
  // Protected and not virtual: nobody can delete a delegate through this interface, and the store
  // does not own it.
  ~QLPaymentDelegate() = default;
};

// The SDK's store.
class QLPayment final : public QLFacade<QLPayment, QLPaymentDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLGoogleiabWrapper"};
  // Hides the default wording in `QLFacade`, which looks the texts up through the derived class.
  static constexpr DelegateRefusals kRefusals = kPublisherRefusals;

  static void StartHelper(const std::vector<std::string>& productIds);
  static void SetNonConsumptionProductIds(const std::vector<std::string>& productIds);
  // Answered by the bridge call itself, not through `Receive`.
  static bool CanMakePurchases() { return kBridge.Call<bool>("canMakePurchases"); }

  // The order note comes back with the result.
  static void Buy(const std::string& productId, const std::string& orderNote);
  static void Buy(const std::string& productId, const std::string& serverId, const std::string& orderNote);

  static void paymentServerApi(const std::string& purchaseDataJson);
  static void checkOngoingSubscriptOrders() { kBridge.Call("checkOngoingSubscripthonOrders"); }
  static void TryCompleteUnPayOrder() { kBridge.Call("tryCompleteUnFinishPayWithHands"); }

  void Receive(const std::string& callback, const std::string& message) override;

 private:
  static void OnPaymentPurchaseSuccess(const std::string& message);
};

}  // namespace Tessel
