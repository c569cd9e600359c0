#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/shop/offers/OfferManager.h"

namespace Tessel {

struct DiscountInfo;
struct DiscountVO;

// Runs a discount offer from its check to its purchase or expiry. Nothing in the game asks for the check by itself.
class DiscountManager : public OfferManager, public XSingleton<DiscountManager> {
 public:
  static DiscountInfo& Info();
  TimedOffer& CurrentOffer() const override;

  // Shows the first eligible offer, unless one is being shown.
  void CheckDiscount();
  static bool CheckCondition(DiscountVO& offer);
  void OpenByMainUI();
  void UpdateOpenBankCount();
  // Lets every offer be made again.
  void Reset();

 private:
  friend class XSingleton<DiscountManager>;
  DiscountManager();

  void ShowDiscount();
  void RemainingHandler() override;
  void OnBought(const OfferPackage& /*package*/) override { Over(); }
  void Over();
};

}  // namespace Tessel
