#include "game/shop/discountpro/DiscountProCheck.h"

#include <algorithm>

#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/shop/discountpro/DiscountProInfo.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/shop/payment/BankPay.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

constexpr int kCooldownLeftText = 370351;

// Until this many offers have ended, their prices play no part in the choice.
constexpr int kIntroductoryOffers = 2;

// Whether the player is tempted upwards from the tier, kept at it, or eased down.
enum class PackageLevel { Up, Own, Down };

// The values of an offer's `packageCount` that leave its own package out.
constexpr int kNeverOwn = 1;
constexpr int kOwnOnlyWithUp = 3;
constexpr int kUpAlone = 4;

DiscountProInfo& Info() {
  return DiscountProManager::Info();
}

bool CompleteMissionCheck(const DiscountProPointVO& point) {
  for (const int mission : point.conditionData) {
    if (!GameManager::CheckMissionIsComplete(mission) || !Info().MissionIsValid(mission)) continue;

    Info().UpdateRuntimeDataForExport(mission);
    return true;
  }
  return false;
}

bool Passes(DiscountProPointVO& point, DiscountProCheckType type, int count) {
  if (type == DiscountProCheckType::CompleteMission) {
    return point.resetType == DiscountProResetType::Once && CompleteMissionCheck(point);
  }
  if (point.resetType != DiscountProResetType::Login) return false;

  if (type == DiscountProCheckType::CurrentDiamond) return point.CurrentDiamondIsValid();
  return point.AddCountIsValid(count);
}

// A range of two zeros holds nothing but 0.
bool InRange(float min, float max, float amount) {
  return amount >= min && amount <= max;
}

// The tiers that a choice may fall on, in the sheet's order.
struct PackageLists {
  void UpdatePackageVOList(const Ref<DiscountProVO>& offer, float referencePrice) {
    if (InRange(offer->PriceMin(), offer->PriceMax(), referencePrice)) maxList.push_back(offer);
    if (InRange(offer->PaidMin(), offer->PaidMax(), DiscountProInfo::TotalPaidAmount())) paidList.push_back(offer);
  }

  // Of the tiers that suit the paid total, the first that also suits the price, or else the first.
  Ref<DiscountProVO> GetVO() const {
    for (const Ref<DiscountProVO>& offer : maxList) {
      if (std::ranges::find(paidList, offer->id, &DiscountProVO::id) != paidList.end()) return offer;
    }
    return paidList.empty() ? Ref<DiscountProVO>() : paidList.front();
  }

  // Whose price range holds the reference price, and whose paid range holds what the player has paid.
  std::vector<Ref<DiscountProVO>> maxList;
  std::vector<Ref<DiscountProVO>> paidList;
};

void UpdatePackageIdList(const Ref<DiscountProVO>& offer, std::vector<int> packageIds) {
  std::erase_if(packageIds, [](int id) { return id <= 0; });
  offer->packageIdList = std::move(packageIds);
  Info().UpdateVO(offer);
}

void ConfirmDefaultOffer() {
  for (const auto& [id, offer] : Info().RuntimeItemDict) {
    if (offer->IsDefault()) return UpdatePackageIdList(offer, {offer->packageId});
  }
}

void ConfirmPackageList(float referencePrice, PackageLevel level) {
  PackageLists lists;
  for (const auto& [id, offer] : Info().RuntimeItemDict) lists.UpdatePackageVOList(offer, referencePrice);

  const Ref<DiscountProVO> offer = lists.GetVO();
  if (!offer) return;

  const bool isUp = level == PackageLevel::Up;
  const int rule = offer->packageCount;
  const bool dropsOwn = rule == kNeverOwn || rule == (isUp ? kUpAlone : kOwnOnlyWithUp);

  std::vector<int> packageIds;
  if (!dropsOwn) packageIds.push_back(offer->packageId);
  if (level != PackageLevel::Own) packageIds.push_back(isUp ? offer->packageUpId : offer->packageDownId);
  UpdatePackageIdList(offer, packageIds);
}

// A player who has often paid their highest price is offered a higher one.
void ConfirmPackageLevel(float referencePrice) {
  const bool isHabit = BankPay::MaxPayVO.MaxCount() >= Info().MaxCount;
  ConfirmPackageList(referencePrice, isHabit ? PackageLevel::Up : PackageLevel::Own);
}

void ConfirmPrice() {
  DiscountProSaveData& record = Info().RuntimeVO;
  const float highestPayment = BankPay::MaxPayVO.MaxPay_A();

  if (record.packageShowCount < kIntroductoryOffers) {
    if (DiscountProInfo::TotalPaidAmount() <= 0) return ConfirmDefaultOffer();

    record.lastPayPrice_B = highestPayment;
  }

  const float referencePrice = std::max(record.lastPayPrice_B, highestPayment);
  if (Info().LastPaidFlag() || referencePrice == highestPayment) return ConfirmPackageLevel(referencePrice);
  ConfirmPackageList(referencePrice, PackageLevel::Down);
}

float LowestPackagePrice(const DiscountProVO& offer) {
  float lowest = 0;
  for (const int id : offer.packageIdList) {
    const Ref<DiscountProPackageVO> package = Info().GetPackageById(id);
    if (package && (lowest == 0 || lowest > package->Price())) lowest = package->Price();
  }
  return lowest;
}

}  // namespace

void DiscountProCheck::Init() {
  InitCheck();
}

void DiscountProCheck::InitCheck() {
  if (!_checkDict.empty()) return;

  _checkDict = ValidPoints(Info().checkPointDict);
  StartCheckTimer();
}

void DiscountProCheck::StartCheckTimer() {
  RemoveCheckTimer();
  _checkTimerId = XTime::Instance()->AddTimer(CHECK_DELAY, [] { CheckTimerHandler(); });
}

void DiscountProCheck::Dispose() {
  _checkDict.clear();
  RemoveCheckTimer();
}

void DiscountProCheck::RemoveCheckTimer() {
  const int timerId = std::exchange(_checkTimerId, 0);
  if (timerId != 0 && XTime::Instance()) XTime::Instance()->RemoveTimer(timerId);
}

bool DiscountProCheck::CheckTimerHandler() {
  // A shown offer whose time has passed is still the countdown's to end.
  if (Info().currentVO->GetRealRemaing() > 0 || Info().panelShowFlag) return false;
  if (!Info().HasBeenOpened()) return true;

  const int remaining = Info().GetCDRemaining();
  if (DiscountProManager::Instance().showCheckDebugCD) {
    GameManager::ShowHint(Localization::Get(kCooldownLeftText, remaining));
  }
  return remaining < 1;
}

void DiscountProCheck::StartCheckPoint(DiscountProCheckType type, int count) {
  if (!CheckTimerHandler() || !_checkDict.contains(type)) return;

  DiscountProPointVO& point = _checkDict.at(type);
  if (!Passes(point, type, count)) return;

  Info().BIVO.checkPointIndex = point.id;
  ConfirmPrice();
}

void DiscountProCheck::UpdatePackageCDFinish(std::optional<float> paidPrice) {
  DiscountProSaveData& record = Info().RuntimeVO;
  if (++record.packageShowCount == 1) record.lastPayPrice_B = 0;

  // The total does not yet include this purchase, so a player's very first counts as an offer that was let pass.
  if (DiscountProInfo::TotalPaidAmount() <= 0) {
    ++record.notPayCount;
    Info().UpdaateNotPayCD();
  } else if (paidPrice) {
    record.lastPayTimes = record.packageShowCount;
    ++record.payCount;
    Info().UpdatePayCD();
    record.lastPayPrice_B = *paidPrice;
  } else {
    record.payCount = 0;
    Info().UpdateCheckCD(Info().LastNotPayCD);
    record.lastPayPrice_B = LowestPackagePrice(*Info().currentVO);
  }
}

void DiscountProCheck::FromPaySuccess(const BankItemVO& product) {
  if (product.bankType != BankType::DiscountPro) Info().UpdateCheckCD(Info().OtherPayCD);
}

}  // namespace Tessel
