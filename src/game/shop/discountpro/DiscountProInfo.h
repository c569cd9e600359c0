#pragma once

#include "game/shop/discountpro/DiscountProPointVO.h"
#include "game/shop/discountpro/DiscountProSaveData.h"
#include "game/shop/offers/OfferPackage.h"
#include "game/shop/offers/TimedOffer.h"

namespace Tessel {

class DiscountPro;
class DiscountProPackage;

// One tier of the advanced offers.
struct DiscountProVO : TimedOffer {
  // An empty offer, before the first.
  DiscountProVO() = default;
  explicit DiscountProVO(const DiscountPro& row);

  // Both forget a countdown that has passed, so that an offer which was never shown can start afresh.
  int GetTimeRemaining() override { return finishTime < 1 ? duration : GetRealRemaing(); }
  int GetRealRemaing();

  bool IsDefault() const { return isDefault == 1; }
  // The first and second values of the ranges below.
  float PriceMin() const { return DiscountUtils::GetValueByIndex(0, priceRange); }
  float PriceMax() const { return DiscountUtils::GetValueByIndex(1, priceRange); }
  float PaidMin() const { return DiscountUtils::GetValueByIndex(0, paidRange); }
  float PaidMax() const { return DiscountUtils::GetValueByIndex(1, paidRange); }

  // The tier's own package, and those of the tiers above and below.
  int packageId = 0;
  int packageUpId = 0;
  int packageDownId = 0;
  // Which of them are shown together: see DiscountProCheck.cpp.
  int packageCount = 0;
  // 1 marks the offer for players who never paid.
  int isDefault = 0;
  // What it shows, since it was last chosen.
  std::vector<int> packageIdList;
  // The lowest and highest reference price, and paid total, that it suits.
  std::vector<float> priceRange;
  std::vector<float> paidRange;
};

// Its first slot is the main item.
struct DiscountProPackageVO : OfferPackage {
  explicit DiscountProPackageVO(const DiscountProPackage& row);

  // Starts from the store's price when there is one.
  float OriginalPrice() const override;
};

// What analytics is told about an offer when it ends.
struct DiscountBIVO {
  void SetCurrentUI(bool fromDiscount) { fromUI = fromDiscount ? "DiscountPanel" : "MainUI"; }
  // An offer that nobody has opened yet counts as opened from the HUD.
  const std::string& FromUI() {
    if (fromUI.empty()) fromUI = "MainUI";
    return fromUI;
  }
  // An offer with fewer packages leaves the earlier ids.
  void SetPackages(const std::vector<int>& packageIds);

  int checkPointIndex = 0;
  int startTriggerPointIndex = 0;
  int lastTriggerPointIndex = 0;
  int packageId1 = 0;
  int packageId2 = 0;
  std::string fromUI;
};

// The advanced offers' sheets and options, and the player's place in their cycle.
struct DiscountProInfo {
  void Init();
  void InitOptionData();
  static Ref<DiscountProVO> GetDiscountProVO(const DiscountPro& row);
  static Ref<DiscountProPackageVO> GetDiscountProPackageVO(const DiscountProPackage& row);
  Ref<DiscountProPackageVO> GetPackageById(int id) const { return ValueOr(PackageStaticDict, id); }

  bool LevelValid() const;
  // What the player has paid: the payment log's total, or this run's in client-pay mode.
  static float TotalPaidAmount();
  bool HasBeenOpened() const { return RuntimeVO.openedFlag == 1; }
  // The offer that ended last was bought.
  bool LastPaidFlag() const { return RuntimeVO.lastPayTimes == RuntimeVO.packageShowCount; }
  bool MissionIsValid(int id) const { return !Contains(RuntimeVO.checkedTaskList, id); }

  // Makes a chosen offer the current one, starts its countdown and saves.
  void UpdateVO(const Ref<DiscountProVO>& offer);
  void SetOpenedFlag() { RuntimeVO.openedFlag = 1; }
  // A mission that has brought an offer brings none again.
  void UpdateRuntimeDataForExport(int missionId);
  void Over();

  // Each starts a cool-down: of these seconds, after a bought offer, and after one for a player who never paid.
  void UpdateCheckCD(int seconds);
  void UpdatePayCD();
  void UpdaateNotPayCD();
  int GetCDRemaining() const;

  // Takes up a saved record.
  void UpdateRuntimeData(const DiscountProSaveData& record);
  // Forgets the account.
  void ClearRuntimeData();
  // For developers: saves a blank record in place of the one that was loaded.
  void Reset();

  OrderedMap<int, Ref<DiscountProVO>> RuntimeItemDict;
  OrderedMap<int, Ref<DiscountProPackageVO>> PackageStaticDict;
  DiscountProPoints<DiscountProCheckType> checkPointDict;
  DiscountProPoints<DiscountProTriggerType> triggerPointDict;

  std::vector<int> PaidCDList;
  std::vector<int> FreeCDList;
  int LastNotPayCD = 0;
  int OtherPayCD = 0;
  int StatisdticsCount = 0;
  int MaxCount = 0;
  int OpenLevel = 0;
  int DiscountProSwitch = 0;

  OrderedMap<int, DiscountProSaveData> ServerDataDict;
  DiscountProSaveData RuntimeVO;
  DiscountBIVO BIVO;
  // The running or last offer; an empty one before the first.
  Ref<DiscountProVO> currentVO = MakeRef<DiscountProVO>();
  // The running offer has been shown.
  bool panelShowFlag = false;
};

}  // namespace Tessel
