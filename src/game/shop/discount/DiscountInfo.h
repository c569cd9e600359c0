#pragma once

#include "game/shop/offers/OfferPackage.h"
#include "game/shop/offers/TimedOffer.h"

namespace Tessel {

class Discount;
class DiscountPackage;

// The layout of an offer's panel.
enum class DiscountPackageType { None, OneCardTwoItem, TwoCard, OneCardThreeItem, TwoCardThreeItem };

// An offer that is made once, when the player's state matches it.
struct DiscountVO : TimedOffer {
  // An empty offer, until one is shown.
  DiscountVO() = default;
  explicit DiscountVO(const Discount& row);

  bool IsOver() const { return isOver == 1; }
  // The first and second values of the ranges below.
  int LevelMin() const { return DiscountUtils::GetValueByIndex(0, levelRange); }
  int LevelMax() const { return DiscountUtils::GetValueByIndex(1, levelRange); }
  int PaidMin() const { return DiscountUtils::GetValueByIndex(0, paidRange); }
  int PaidMax() const { return DiscountUtils::GetValueByIndex(1, paidRange); }
  int DiamondMin() const { return DiscountUtils::GetValueByIndex(0, diamondRange); }
  int DiamondMax() const { return DiscountUtils::GetValueByIndex(1, diamondRange); }
  int PhyMin() const { return DiscountUtils::GetValueByIndex(0, phyRange); }
  int PhyMax() const { return DiscountUtils::GetValueByIndex(1, phyRange); }
  std::string PackageIdStr() const { return JoinIds(packageId, ","); }
  void Over();
  void Reset();

  std::vector<int> packageId;
  // Each is one value to be met exactly, or a lowest and a highest. Zeros let anyone pass, except that two in
  // `paidRange` ask for a player who never paid.
  std::vector<int> levelRange;
  std::vector<int> paidRange;
  std::vector<int> diamondRange;
  std::vector<int> phyRange;
  // Openings of the shop that it waits for.
  int clickBank = 0;
  // Not 0 holds the offer back while the candy jar is full.
  int candyFull = 0;
  DiscountPackageType packageType = DiscountPackageType::None;
  int priority = 0;
  int isOver = 0;
  int showInMainScene = 0;
};

struct DiscountPackageVO : OfferPackage {
  explicit DiscountPackageVO(const DiscountPackage& row);
};

// The discount offers, the current one, and the day's allowance.
struct DiscountInfo {
  void Init();
  static Ref<DiscountVO> GetDiscountVO(const Discount& row);
  static Ref<DiscountPackageVO> GetDiscountPackageVO(const DiscountPackage& row);
  Ref<DiscountPackageVO> GetPackageById(int id) const { return ValueOr(PackageStaticDict, id); }

  // Whether the player's state matches the offer.
  bool CheckCondition(const DiscountVO& offer) const;
  bool TodayAvailable() const;
  // Starts the counters anew unless they are today's.
  void InitShowInfo();
  void UpdateShowCount() { ++ShowCount; }
  void Reset();

  // Highest priority first.
  OrderedMap<int, Ref<DiscountVO>> RuntimeItemDict;
  OrderedMap<int, Ref<DiscountPackageVO>> PackageStaticDict;
  // An empty offer until one is shown.
  Ref<DiscountVO> currentVO = MakeRef<DiscountVO>();
  // A moment of the day that the two counters belong to.
  int64_t ShowTime = 0;
  // An offer counts once when it is shown and once more when it ends.
  int ShowCount = 0;
  int OpenBankCount = 0;
  int LimitCount = 0;
  bool panelShowFlag = false;
};

}  // namespace Tessel
