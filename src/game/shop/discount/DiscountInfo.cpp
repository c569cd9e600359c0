/*
 * Loads the discount offers and their packages, and decides whether an offer suits the player and
 * whether the day still has room for one. Init has to run first: until it sets LimitCount, the
 * limit is 0 and TodayAvailable refuses. CheckCondition weighs an offer against the role's state,
 * the payments so far and the day's openings of the shop. ShowTime ties both counters to a day,
 * and InitShowInfo starts them again when that day has passed.
 */
#include "game/shop/discount/DiscountInfo.h"

#include <algorithm>

#include "game/events/candy/CandyManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/role/RoleModule.h"
#include "game/shop/payment/BankPay.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Discount.h"
#include "game/staticdata/rows/DiscountPackage.h"

namespace Tessel {
namespace {

// One value is met exactly, two are the lowest and the highest; zeros let anyone pass.
template <class Number>
bool Meets(const std::vector<int>& range, int min, int max, Number value) {
  // A single 5 admits only 5, and a single 0 admits anyone. With 10 and 20, both ends are
  // included.
  if (range.size() == 1) return min == 0 || value == min;
  if (range.size() == 2) return (min == 0 && max == 0) || (value >= min && value <= max);
  // An empty range, or one with more than two values, admits nobody.
  return false;
}

// Two zeros ask for a player who never paid.
bool MeetsPaidRange(const DiscountVO& offer) {
  const float paid = BankPay::PaymentLog.totalAmount;
  // Handled before Meets, which would let anyone pass two zeros. A single 0 still goes to Meets
  // and admits anyone.
  if (offer.paidRange.size() == 2 && offer.PaidMin() == 0 && offer.PaidMax() == 0) return paid == 0;
  return Meets(offer.paidRange, offer.PaidMin(), offer.PaidMax(), paid);
}

bool IsCandyJarFull() {
  // A jar whose entrance is hidden does not count as full, whatever it holds.
  return CandyManager::Instance().EntranceBtnVisible() && CandyManager::Instance().IsEnough();
}

}  // namespace

void DiscountVO::Over() {
  isOver = 1;
  finishTime = 0;
}

void DiscountVO::Reset() {
  finishTime = 0;
  isOver = 0;
  showInMainScene = 0;
}

// The sheet's package type is cast unchecked, so its numbers must match the enum. The fields
// isOver and showInMainScene are not in the sheet and start at 0.
DiscountVO::DiscountVO(const Discount& row)
    : TimedOffer(row),
      packageId(row.getPackageId()),
      levelRange(row.getLevelRange()),
      paidRange(row.getPaidRange()),
      diamondRange(row.getDiamondRange()),
      phyRange(row.getPhyRange()),
      clickBank(row.getClickBank()),
      candyFull(row.getCandyFull()),
      packageType(static_cast<DiscountPackageType>(row.getPackageType())),
      priority(row.getPriority()) {}

DiscountPackageVO::DiscountPackageVO(const DiscountPackage& row) : OfferPackage(row) {
  FillSlots({row.getItem1(), row.getItem2(), row.getItem3()});
}

void DiscountInfo::Init() {
  std::vector<Ref<Discount>> rows = StaticDataManager::getSheetDatas<Discount>();
  // Sorting comes before filling because the dictionary keeps the order of insertion. The sort is
  // stable, so offers of equal priority stay in the sheet's order.
  std::ranges::stable_sort(rows, std::greater(), [](const Ref<Discount>& row) { return row->getPriority(); });
  for (const Ref<Discount>& row : rows) RuntimeItemDict.emplace(row->getId(), GetDiscountVO(*row));

  for (const Ref<DiscountPackage>& row : StaticDataManager::getSheetDatas<DiscountPackage>()) {
    PackageStaticDict.emplace(row->getId(), GetDiscountPackageVO(*row));
  }
  LimitCount = Options::GetIntOption(OptionId::OP_DISCOUNT_CAN_PURCHASED_COUNT);
}

Ref<DiscountVO> DiscountInfo::GetDiscountVO(const Discount& row) {
  return MakeRef<DiscountVO>(row);
}

Ref<DiscountPackageVO> DiscountInfo::GetDiscountPackageVO(const DiscountPackage& row) {
  return MakeRef<DiscountPackageVO>(row);
}

bool DiscountInfo::CheckCondition(const DiscountVO& offer) const {
  // With a clickBank of 3, two openings are too few and the third lets the offer through.
  if (offer.clickBank != 0 && OpenBankCount < offer.clickBank) return false;
  if (offer.candyFull != 0 && IsCandyJarFull()) return false;

  const RoleModule& role = GameManager::GetRoleModule();
  return Meets(offer.levelRange, offer.LevelMin(), offer.LevelMax(), role.Level()) &&
         Meets(offer.diamondRange, offer.DiamondMin(), offer.DiamondMax(), role.Diamond()) &&
         Meets(offer.phyRange, offer.PhyMin(), offer.PhyMax(), role.Phy()) && MeetsPaidRange(offer);
}

bool DiscountInfo::TodayAvailable() const {
  // A ShowTime of 0 means that no day has begun yet. One from an earlier day gives false whatever
  // the count, until InitShowInfo renews it. With a limit of 2, counts of 0 and 1 pass.
  return (ShowTime == 0 || DiscountUtils::ShowTimeIsToday(ShowTime)) && ShowCount < LimitCount;
}

void DiscountInfo::InitShowInfo() {
  if (DiscountUtils::ShowTimeIsToday(ShowTime)) return;

  Reset();
  // Set after Reset, which clears ShowTime along with the counters.
  ShowTime = DiscountUtils::GetCurrentTime();
}

// Clears the day's values only; the offers, the current one and LimitCount stay.
void DiscountInfo::Reset() {
  ShowTime = 0;
  ShowCount = 0;
  OpenBankCount = 0;
}

}  // namespace Tessel
