/*
 * Takes the first eligible discount offer, makes it current, shows its button and popup, and ends
 * it on purchase or when its countdown runs out. CheckDiscount() picks the offer, ShowDiscount()
 * starts it, RemainingHandler() watches the time and Over() closes it. The state lives in the
 * module's DiscountInfo, where panelShowFlag stays set from showing to ending and blocks a second
 * check.
 */
#include "game/shop/discount/DiscountManager.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/shop/discount/DiscountModule.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {

DiscountManager::DiscountManager() : OfferManager(UIPanel::Discount, PopTaskType::TaskDiscount, "discountReward") {}

DiscountInfo& DiscountManager::Info() {
  return GameManager::GetDiscountModule().Info();
}

TimedOffer& DiscountManager::CurrentOffer() const {
  return *Info().currentVO;
}

void DiscountManager::CheckDiscount() {
  if (PopTaskManager::CurrentIsType(PopupType()) || Info().panelShowFlag) return;

  for (const auto& [id, offer] : Info().RuntimeItemDict) {
    if (!CheckCondition(*offer)) continue;

    // Must be set before ShowDiscount(), which reaches the offer through CurrentOffer().
    Info().currentVO = offer;
    ShowDiscount();
    GameManager::TraceLog(BIEvent::kPackageactivate, BIKey::kPackageId, offer->PackageIdStr());
    return;
  }
}

bool DiscountManager::CheckCondition(DiscountVO& offer) {
  // An offer whose countdown has begun is judged by time alone, so one loaded from a save can
  // resume even if TodayAvailable() would now refuse it.
  if (offer.finishTime > 0) return offer.GetTimeRemaining() > 0;
  return !offer.IsOver() && Info().TodayAvailable() && Info().CheckCondition(offer);
}

void DiscountManager::ShowDiscount() {
  ShowDiscountBtn(true);
  Info().panelShowFlag = true;
  CurrentOffer().UpdateFinishTime();
  Info().UpdateShowCount();
  StartRemainingTimer();
  QueuePopup();
  CommonHelper::SaveDiscount();
}

void DiscountManager::RemainingHandler() {
  UpdateTimerTxt();
  if (CurrentOffer().GetTimeRemaining() > 0) return;

  RemoveTimer();
  Over();
}

void DiscountManager::Over() {
  Info().UpdateShowCount();
  Info().OpenBankCount = 0;
  Info().currentVO->Over();
  ShowDiscountBtn(false);
  Info().panelShowFlag = false;
  Close();
  CommonHelper::SaveDiscount();
}

void DiscountManager::OpenByMainUI() {
  Open();
  GameManager::TraceLog(BIEvent::kOpenpackageclick, BIKey::kPackageId, Info().currentVO->PackageIdStr());
}

void DiscountManager::UpdateOpenBankCount() {
  ++Info().OpenBankCount;
  CommonHelper::SaveDiscount();
}

void DiscountManager::Reset() {
  Info().Reset();
  for (const auto& [id, offer] : Info().RuntimeItemDict) {
    // The module exports only currentVO, so each offer is made current in turn and saved before
    // the next takes its place.
    Info().currentVO = offer;
    offer->Reset();
    CommonHelper::SaveDiscount();
  }
}

}  // namespace Tessel
