#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/framework/core/ShareableData.h"
#include "game/shop/discountpro/DiscountProCheck.h"
#include "game/shop/discountpro/DiscountProTrigger.h"
#include "game/shop/offers/OfferManager.h"

namespace Tessel {

// The entry point of the advanced offers. The game raises check points, which choose an offer and start its countdown,
// and trigger points, which show it. Bought or expired, an offer is followed by a cool-down.
class DiscountProManager : public OfferManager, public XSingleton<DiscountProManager> {
 public:
  static DiscountProInfo& Info();
  TimedOffer& CurrentOffer() const override;
  // How many recent payments the server searches for the highest, and how many of those make a habit.
  int StatisticsCount() const;
  int PaidMaxCount() const;

  // Starts the feature once the switches and the player's level allow it. Every point tries this first.
  void Init();
  void Dispose() override;
  void StartCheckPoint(DiscountProCheckType type, int count);
  void StartTriggerPoint(DiscountProTriggerType type);
  void ShowDiscountByTrigger();
  void OpenByMainUI();
  // Hears of every purchase.
  void UpdateDiscountProCD(const BankItemVO& product) { DiscountProCheck::FromPaySuccess(product); }

  // For the developer panel. The two updates let the offer, or the cool-down, end in RESET_CD seconds.
  static constexpr int RESET_CD = 10;
  void Reset();
  void UpdatePackageLevelCD();
  void UpdateCheckPointCD();
  void SetAllPackageLoop() { _proTrigger.SetAllPackageLoop(); }
  bool showCheckDebugCD = false;

 private:
  friend class XSingleton<DiscountProManager>;
  DiscountProManager();

  void OnMissionStateChange(int missionId);
  static bool CheckFinishTime();
  void ShowDiscount();
  void RemainingHandler() override;
  void OnBought(const OfferPackage& package) override;
  void Over();

  bool _initFlag = false;
  DiscountProCheck _proCheck;
  DiscountProTrigger _proTrigger;
  ShareableDataListener _missionListener;
};

}  // namespace Tessel
