/*
 * Runs the advanced offers: events come in, DiscountProCheck chooses an offer, a trigger point
 * shows it, and a purchase or the countdown ends it. StartCheckPoint() and StartTriggerPoint()
 * each try Init() first, so the feature switches itself on at the first event after its conditions
 * hold. The running offer is known by RuntimeVO.currentId, and panelShowFlag tells whether it has
 * been shown. At the end UpdatePackageCDFinish() does the bookkeeping before Over() clears and
 * saves the record.
 */
#include "game/shop/discountpro/DiscountProManager.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/shop/discountpro/DiscountProModule.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

void TraceLog(const char* eventName) {
  // Not const, because FromUI() stores a default when no origin has been set.
  DiscountBIVO& offer = DiscountProManager::Info().BIVO;
  BI::Instance().TraceEvent(eventName, {{BIKey::kTriggerIndex, offer.checkPointIndex},
                                        {BIKey::kPopoutIndex, offer.startTriggerPointIndex},
                                        {BIKey::kPopoutIndex2, offer.lastTriggerPointIndex},
                                        {BIKey::kPackageId1, offer.packageId1},
                                        {BIKey::kPackageId2, offer.packageId2},
                                        {BIKey::kFromUi, offer.FromUI()}});
}

}  // namespace

DiscountProManager::DiscountProManager()
    : OfferManager(UIPanel::DiscountPro, PopTaskType::TaskDiscountPro, "discountProReward"),
      // The manager lives for the whole run.
      _missionListener([this](int, int64_t tag, IShareableData*) { OnMissionStateChange(static_cast<int>(tag)); }) {}

DiscountProInfo& DiscountProManager::Info() {
  return GameManager::GetDiscountProModule().Info();
}

TimedOffer& DiscountProManager::CurrentOffer() const {
  return *Info().currentVO;
}

int DiscountProManager::StatisticsCount() const {
  return Info().StatisdticsCount;
}

int DiscountProManager::PaidMaxCount() const {
  return Info().MaxCount;
}

void DiscountProManager::Init() {
  // A failed condition leaves _initFlag false, so the next event tries again: with OpenLevel 10, a
  // player at level 9 is refused now and accepted at the first event from level 10 on. Once set,
  // the flag also keeps the mission listener from being registered twice.
  if (_initFlag || StaticDataConst::DiscountOff || Info().DiscountProSwitch == 0 || !Info().LevelValid()) return;

  _initFlag = true;
  _proCheck.Init();
  _proTrigger.Init();
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_MISSION_STATE_CHANGE, _missionListener);
}

void DiscountProManager::Dispose() {
  OfferManager::Dispose();
  // The base part is disposed of in either case, the rest only if Init() got through. Clearing the
  // flag lets a later Init() set everything up again.
  if (!std::exchange(_initFlag, false)) return;

  _proCheck.Dispose();
  _proTrigger.Dispose();
  TesselGame::GetDataDispatcher().UnregisterDataListener(GameEvents::EVENT_MISSION_STATE_CHANGE, _missionListener);
}

void DiscountProManager::StartCheckPoint(DiscountProCheckType type, int count) {
  Init();
  if (_initFlag) _proCheck.StartCheckPoint(type, count);
}

void DiscountProManager::StartTriggerPoint(DiscountProTriggerType type) {
  Init();
  if (_initFlag) _proTrigger.StartTriggerPoint(type);
}

void DiscountProManager::OnMissionStateChange(int missionId) {
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(missionId);
  // Other state changes, and missions that can't be found, are ignored. The count of 1 is not read
  // for this check type.
  if (mission && mission->State() == MissionState::Complete) StartCheckPoint(DiscountProCheckType::CompleteMission, 1);
}

void DiscountProManager::ShowDiscountByTrigger() {
  if (CheckFinishTime() && !PopTaskManager::CurrentIsType(PopupType()) && !Info().panelShowFlag) ShowDiscount();
}

bool DiscountProManager::CheckFinishTime() {
  const int currentId = Info().RuntimeVO.currentId;
  const Ref<DiscountProVO> offer = ValueOr(Info().RuntimeItemDict, currentId);
  // An offer with a finishTime below 1 reports its whole duration and so passes here, which lets a
  // chosen offer that lapsed unseen be shown with a new countdown. After Over() currentId is 0 and
  // nothing passes.
  return currentId >= 1 && offer && offer->GetTimeRemaining() > 0;
}

void DiscountProManager::ShowDiscount() {
  ShowDiscountBtn(true);
  // Set before the timer starts, because RemainingHandler() uses it to choose how the remaining
  // time is read.
  Info().panelShowFlag = true;
  CurrentOffer().UpdateFinishTime();
  StartRemainingTimer();
  QueuePopup();
}

void DiscountProManager::OpenByMainUI() {
  Info().BIVO.SetCurrentUI(/*fromDiscount=*/false);
  Open();
}

// The timer outlives a purchase, and so may also count down an offer that was chosen but never shown.
void DiscountProManager::RemainingHandler() {
  // A shown offer always had a countdown; if that has been forgotten, it has passed.
  DiscountProVO& offer = *Info().currentVO;
  // Say a shown offer ends at 1000 and the clock reads 1001: GetRealRemaing() clears the finish
  // time and the offer ends. GetTimeRemaining() would take a cleared time for a fresh start and
  // report the full duration.
  const int remaining = Info().panelShowFlag ? offer.GetRealRemaing() : offer.GetTimeRemaining();
  if (remaining > 0) return UpdateTimerTxt();

  RemoveTimer();
  // Comes before Over(), whose save then includes the new counts and cool-down. The empty price
  // means that the offer expired without a purchase.
  DiscountProCheck::UpdatePackageCDFinish(std::nullopt);
  Over();
  TraceLog(BIEvent::kDiscountPackageClose);
}

void DiscountProManager::OnBought(const OfferPackage& package) {
  DiscountProCheck::UpdatePackageCDFinish(package.Price());
  Over();
  // Over() leaves BIVO untouched, so the event can still report the offer that has just ended.
  TraceLog(BIEvent::kDiscountPackageBuySuccess);
}

void DiscountProManager::Over() {
  Info().Over();
  // Info().Over() cleared the record's finish time; this clears the offer's own copy, so that the
  // offer starts with a full countdown when it is chosen again.
  CurrentOffer().finishTime = 0;
  ShowDiscountBtn(false);
  // While this is set no check point passes, so clearing it is what allows a next offer.
  Info().panelShowFlag = false;
  Close();
  CommonHelper::SaveDiscountPro();
}

void DiscountProManager::Reset() {
  Info().Reset();
}

void DiscountProManager::UpdatePackageLevelCD() {
  // The offer and the record get the same value, so the countdown on screen and the one restored
  // from a save agree.
  CurrentOffer().finishTime = Info().RuntimeVO.finishTime = DiscountUtils::GetFinishTime(RESET_CD);
  CommonHelper::SaveDiscountPro();
}

void DiscountProManager::UpdateCheckPointCD() {
  // checkCD keeps its old length, but GetCDRemaining() goes by the finish time once that is set.
  Info().RuntimeVO.checkCDFinishTime = DiscountUtils::GetFinishTime(RESET_CD);
  CommonHelper::SaveDiscountPro();
}

}  // namespace Tessel
