/*
 * Loads the sheets and options of the advanced offers and holds the player's progress through
 * them: the running offer, the cool-down after it and the counts that set its length. RuntimeVO is
 * the record, currentVO the offer in use and BIVO the analytics values. UpdateVO() copies from the
 * offer and BIVO into the record, and UpdateRuntimeData() copies the other way on loading. Init()
 * must come before loading, as a record is matched to an offer by id. Over() and the cool-down
 * methods change only the record in memory; saving is a separate step.
 */
#include "game/shop/discountpro/DiscountProInfo.h"

#include <algorithm>

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/role/RoleModule.h"
#include "game/shop/payment/BankPay.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/DiscountPro.h"
#include "game/staticdata/rows/DiscountProPackage.h"
#include "game/staticdata/rows/DiscountProPoint.h"
#include "game/transactions/CommonHelper.h"

namespace Tessel {
namespace {

DiscountProPointVO GetDiscountProPointVO(const DiscountProPoint& row) {
  // For the two flags only 1 in the sheet means true; any other number reads as false.
  return {.id = row.getId(),
          .isValid = row.getIsValid() == 1,
          .loop = row.getLoop() == 1,
          .resetType = static_cast<DiscountProResetType>(row.getResetType()),
          .conditionData = row.getConditionData()};
}

std::vector<int> ReadCoolDowns(int optionId) {
  std::vector<int> seconds;
  for (const std::string& entry : Split(Options::GetStrOption(optionId), ';')) seconds.push_back(ParseInt(entry));
  return seconds;
}

// Counted from 1. The last entry repeats.
int NthCoolDown(const std::vector<int>& seconds, int n) {
  // With {60, 300, 900}, n = 0 and n = 1 both give 60, n = 2 gives 300, and n = 5 is cut to 3 and
  // gives 900.
  return ElementOr(seconds, std::min(std::max(n, 1), Count(seconds)) - 1);
}

}  // namespace

bool DiscountProPointVO::CurrentDiamondIsValid() const {
  // The limit is inclusive: a balance equal to it still passes.
  return GameManager::GetRoleModule().Diamond() <= ConditionCount();
}

DiscountProVO::DiscountProVO(const DiscountPro& row)
    : TimedOffer(row),
      packageId(row.getPackageId()),
      packageUpId(row.getPackageUpId()),
      packageDownId(row.getPackageDownId()),
      packageCount(row.getPackageCount()),
      isDefault(row.getIsDefault()),
      priceRange(row.getPriceRange()),
      paidRange(row.getPaidRange()) {}

int DiscountProVO::GetRealRemaing() {
  // Reading the time also changes the offer. With finishTime 1000 and a clock at 1200 the field
  // becomes 0, and from then on GetTimeRemaining() returns the whole duration, as for an offer not
  // yet started.
  if (finishTime < DiscountUtils::GetCurrentTime()) finishTime = 0;
  return DiscountUtils::GetTimeRemaining(finishTime);
}

DiscountProPackageVO::DiscountProPackageVO(const DiscountProPackage& row) : OfferPackage(row) {
  FillSlots({row.getItemMain(), row.getItem1(), row.getItem2(), row.getItem3(), row.getItem4()});
}

float DiscountProPackageVO::OriginalPrice() const {
  const Ref<BankItemVO> product = BankItem();
  // Without a bank item, or while its store price is not above zero, the base class works the
  // price out instead.
  if (product && product->GooglePrice() > 0) return static_cast<float>(product->GooglePrice()) * BonusFactor();
  return OfferPackage::OriginalPrice();
}

void DiscountBIVO::SetPackages(const std::vector<int>& packageIds) {
  // The present value is the fallback: a list of {7} sets packageId1 to 7 and leaves packageId2
  // alone.
  packageId1 = ElementOr(packageIds, 0, packageId1);
  packageId2 = ElementOr(packageIds, 1, packageId2);
}

void DiscountProInfo::Init() {
  for (const Ref<DiscountPro>& row : StaticDataManager::getSheetDatas<DiscountPro>()) {
    RuntimeItemDict.emplace(row->getId(), GetDiscountProVO(*row));
  }
  for (const Ref<DiscountProPackage>& row : StaticDataManager::getSheetDatas<DiscountProPackage>()) {
    PackageStaticDict.emplace(row->getId(), GetDiscountProPackageVO(*row));
  }
  for (const Ref<DiscountProPoint>& row : StaticDataManager::getSheetDatas<DiscountProPoint>()) {
    const auto pointType = static_cast<DiscountProPointType>(row->getPointType());
    // Points are keyed by their index cast to the event type, which is how DiscountProCheck looks
    // them up. The row id stays in the value, and becomes the check point index sent to analytics.
    // Validity is not tested here but when DiscountProCheck takes the points into use.
    if (pointType == DiscountProPointType::CheckPoint) {
      checkPointDict.emplace(static_cast<DiscountProCheckType>(row->getPointIndex()), GetDiscountProPointVO(*row));
    } else if (pointType == DiscountProPointType::TriggerPoint) {
      triggerPointDict.emplace(static_cast<DiscountProTriggerType>(row->getPointIndex()), GetDiscountProPointVO(*row));
    }
  }
  InitOptionData();
}

void DiscountProInfo::InitOptionData() {
  PaidCDList = ReadCoolDowns(OptionId::DISCOUNT_PRO_PAID_CD);
  FreeCDList = ReadCoolDowns(OptionId::DISCOUNT_PRO_FREE_CD);
  LastNotPayCD = Options::GetIntOption(OptionId::DISCOUNT_PRO_NOT_PAY_CD);
  OtherPayCD = Options::GetIntOption(OptionId::DISCOUNT_PRO_OTHER_PAY_CD);
  StatisdticsCount = Options::GetIntOption(OptionId::DISCOUNT_PRO_STATISTICS_COUNT);
  MaxCount = Options::GetIntOption(OptionId::DISCOUNT_PRO_MAX_COUNT);
  OpenLevel = Options::GetIntOption(OptionId::DISCOUNT_PRO_OPEN_LEVEL);
  DiscountProSwitch = Options::GetIntOption(OptionId::DISCOUNT_PRO_SWITCH);
}

Ref<DiscountProVO> DiscountProInfo::GetDiscountProVO(const DiscountPro& row) {
  return MakeRef<DiscountProVO>(row);
}

Ref<DiscountProPackageVO> DiscountProInfo::GetDiscountProPackageVO(const DiscountProPackage& row) {
  return MakeRef<DiscountProPackageVO>(row);
}

bool DiscountProInfo::LevelValid() const {
  return GameManager::Level() >= OpenLevel;
}

float DiscountProInfo::TotalPaidAmount() {
  return BankPay::TotalAmount();
}

void DiscountProInfo::UpdateVO(const Ref<DiscountProVO>& offer) {
  currentVO = offer;
  // Has to precede the copy into RuntimeVO below, or the record would hold the old finish time.
  // The caller must likewise have set the offer's packageIdList and BIVO's check point already.
  offer->UpdateFinishTime();

  SetOpenedFlag();
  // The two ids part when the offer ends: currentId drops to 0, while id still names the offer
  // that the record belongs to.
  RuntimeVO.id = RuntimeVO.currentId = offer->id;
  RuntimeVO.finishTime = offer->finishTime;
  RuntimeVO.packageIdList = offer->packageIdList;
  RuntimeVO.checkPointIndex = BIVO.checkPointIndex;
  RuntimeVO.startTriggerPointIndex = BIVO.startTriggerPointIndex;
  RuntimeVO.lastTriggerPointIndex = BIVO.lastTriggerPointIndex;
  BIVO.SetPackages(offer->packageIdList);
  CommonHelper::SaveDiscountPro();
}

void DiscountProInfo::UpdateRuntimeDataForExport(int missionId) {
  // The test keeps a mission from being listed twice. Nothing is saved here; UpdateVO() saves the
  // list along with the offer, if one is chosen.
  if (MissionIsValid(missionId)) RuntimeVO.checkedTaskList.push_back(missionId);
}

void DiscountProInfo::Over() {
  // Clears the record only. The offer has its own finishTime, which DiscountProManager::Over()
  // resets.
  RuntimeVO.currentId = 0;
  RuntimeVO.finishTime = 0;
}

void DiscountProInfo::UpdateCheckCD(int seconds) {
  RuntimeVO.checkCD = seconds;
  RuntimeVO.checkCDFinishTime = DiscountUtils::GetFinishTime(seconds);
}

void DiscountProInfo::UpdatePayCD() {
  // payCount is raised before this call and returns to 0 when a paying player lets an offer pass,
  // so the second purchase in a row reads the second entry.
  UpdateCheckCD(NthCoolDown(PaidCDList, RuntimeVO.payCount));
}

void DiscountProInfo::UpdaateNotPayCD() {
  UpdateCheckCD(NthCoolDown(FreeCDList, RuntimeVO.notPayCount));
}

int DiscountProInfo::GetCDRemaining() const {
  // Without a finish time the full length is reported and does not shrink. With a checkCD of 600
  // and a finish time set 600 seconds ahead, the result after 200 seconds is 400.
  if (RuntimeVO.checkCDFinishTime < 1) return RuntimeVO.checkCD;
  return DiscountUtils::GetTimeRemaining(RuntimeVO.checkCDFinishTime);
}

void DiscountProInfo::UpdateRuntimeData(const DiscountProSaveData& record) {
  ServerDataDict[record.id] = record;
  // With several records the last one loaded becomes the player's state; ServerDataDict keeps them
  // all by id for Reset().
  RuntimeVO = record;

  const Ref<DiscountProVO> offer = ValueOr(RuntimeItemDict, record.id);
  // A record whose offer has left the sheet can't be resumed, so it is marked as having none
  // running. Its counts and cool-down stay in force.
  if (!offer) return Over();

  offer->finishTime = record.finishTime;
  offer->packageIdList = record.packageIdList;
  // Below 1, no offer was running at the time of the save, so currentVO and the analytics values
  // stay as they are.
  if (record.currentId < 1) return;

  currentVO = offer;
  BIVO.checkPointIndex = record.checkPointIndex;
  BIVO.startTriggerPointIndex = record.startTriggerPointIndex;
  BIVO.lastTriggerPointIndex = record.lastTriggerPointIndex;
  BIVO.SetPackages(record.packageIdList);
}

void DiscountProInfo::ClearRuntimeData() {
  for (const auto& [id, offer] : RuntimeItemDict) offer->finishTime = 0;
  ServerDataDict.clear();
  RuntimeVO = {};
  BIVO = {};
  // CurrentOffer() dereferences this pointer, so it gets an empty offer and not null.
  currentVO = MakeRef<DiscountProVO>();
  panelShowFlag = false;
}

void DiscountProInfo::Reset() {
  for (const auto& [id, record] : ServerDataDict) {
    // RuntimeVO holds one record at a time, so each loaded id gets its own blank record and its
    // own save within the loop.
    RuntimeVO = {};
    RuntimeVO.id = id;
    CommonHelper::SaveDiscountPro();
  }
}

}  // namespace Tessel
